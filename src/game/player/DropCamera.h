#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gf {
class Collider;
class Rigidbody;
}  // namespace gf

namespace gf::game {

class Health;
class HealthManager;
class PlayerBehaviorListener;

// On the player's camera: when the player dies the view falls to the ground
// like a head, the gun in hand gone. The camera's body waits kinematic with
// a trigger collider; at death the collider turns solid, the body falls
// under gravity and tips over by `tipSpin` (radians per second about the
// view's forward axis). The body it falls from stays where it died and
// stops being solid, so the head drops straight down instead of being
// pushed out of the body's capsule.
//
// The player dies when either health model runs out: the integer `Health`
// the behaviour-driven enemies lower or the `HealthManager` the wave zombies
// wear down (found beside `playerHealth`).
class DropCamera : public gf::Component {
  GF_COMPONENT(DropCamera, gf::Component)
 public:
  gf::Ref<gf::Rigidbody> rbCamera;
  gf::Ref<Health> playerHealth;
  gf::Ref<gf::Collider> colliderCamera;
  // Whose gun in hand goes away (its ammunition's gun); found above when unset.
  gf::Ref<PlayerBehaviorListener> playerListener;
  float tipSpin = 2.5f;
  float tipPush = 0.6f;  // metres per second backwards as it goes

  bool dropped() const { return dropped_; }

  void start() override;
  void update() override;

  static void reflect(gf::ClassBuilder<DropCamera>& c);

 private:
  void drop();
  gf::Rigidbody* playerRigidbody() const;
  void layDownCorpse();

  gf::Ref<HealthManager> playerBody_;
  bool dropped_ = false;
};

}  // namespace gf::game
