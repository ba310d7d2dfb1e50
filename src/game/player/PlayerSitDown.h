#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <glm/vec3.hpp>

namespace gf {
class CapsuleCollider;
class FirstPersonController;
}  // namespace gf

namespace gf::game {

class Health;
class HealthManager;

// On the player: crouching while "SitDown" is held. The body drops by
// `bodyDrop` at once (the short capsule takes over, so it stays on the
// ground) while the camera sinks smoothly to the crouch marker; releasing
// the button raises it back, unless the player is inside a tunnel, which
// keeps it crouched until it leaves.
//
// Crouch states: standing -> lowering (SetPositionSit) -> crouched
// (stateSitDown too) -> rising (stateSitDown only) -> standing. A release
// while still lowering waits for the crouch to complete.
class PlayerSitDown : public gf::Component {
  GF_COMPONENT(PlayerSitDown, gf::Component)
 public:
  gf::ObjRef cameraPlayer;
  gf::ObjRef posSitDown;   // camera height crouched
  gf::ObjRef posStandtUp;  // camera height standing
  gf::ObjRef GunColUp;
  gf::ObjRef GunColDown;
  gf::Ref<gf::CapsuleCollider> StandUp;
  gf::Ref<gf::CapsuleCollider> SitDown;
  float bodyDrop = 0.28f;         // metres
  float cameraSpeed = 4;          // metres per second, down and up
  float crouchSpeedScale = 0.5f;  // of the controller's speeds while crouched

  void ChangingInTunnel(bool tunnel);
  // Lowering or crouched: the body is down.
  bool crouching() const { return SetPositionSit || stateSitDown; }
  bool inTunnelNow() const { return inTunnel; }

  void start() override;
  void update() override;

  static void reflect(gf::ClassBuilder<PlayerSitDown>& c);

 private:
  friend class EnterInTunnel;

  void lower(float frameTime);
  void raise(float frameTime);
  void setCrouchedParts(bool crouched);
  bool checkParts();

  bool inTunnel = false;
  bool stateSitDown = false;
  bool SetPositionSit = false;
  glm::vec3 playerVector{0};
  gf::Ref<Health> playerHealth;
  gf::Ref<HealthManager> playerBody_;
  gf::Ref<gf::FirstPersonController> controller_;
  float standingWalkSpeed_ = 0;
  float standingRunSpeed_ = 0;
};

}  // namespace gf::game
