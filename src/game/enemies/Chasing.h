#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

#include <glm/vec3.hpp>
#include <memory>

namespace gf {
class Animator;
class AudioSource;
class NavMeshAgent;
}  // namespace gf

namespace gf::game {

class HealthManager;

// A spawned zombie running at the player on the navigation mesh. Path
// requests are the costly part, so only zombies within 20 m re-aim every
// frame; farther ones re-aim every 2 to 5 s by distance. A strike stands the
// zombie still for 1.4 s; death drops its agent and removes the body 5 s on.
class Chasing : public gf::Component {
  GF_COMPONENT(Chasing, gf::Component)
 public:
  gf::ObjRef target;
  float damage = 0;
  bool isAttacking = false;
  bool shouldChase = true;
  bool isInLateUpdate = false;
  bool shouldUpdate = true;
  std::shared_ptr<gf::AudioClip> attackSound;
  std::shared_ptr<gf::AudioClip> deathSound;
  gf::Ref<gf::Animator> animator;
  gf::Ref<HealthManager> healthManager;
  gf::Ref<gf::NavMeshAgent> agent;
  gf::Ref<gf::AudioSource> audioSource;
  gf::RoutineHandle distUpdateCo;
  float origSpeed = 0;
  // The designer's rhythm of the chase and the strike (the zombie prefab).
  float nearDistance = 20;  // metres within which a zombie re-aims every frame
  float strikeReach = 2;    // metres
  float strikeAngle = 60;   // degrees off the zombie's facing
  float strikeSeconds = 1.4f;
  float bodySeconds = 5;  // a fallen zombie lies this long before it goes
  // The least ground distance it keeps from its target, giving way when the
  // player walks into it, so a strike's lunge never reaches into the view.
  // 0 lets it stand anywhere.
  float keepDistance = 0;

  void CheckAttack();
  void keepOffTarget();
  float GetActualDistanceFromTarget() const;
  static float GetDistanceFrom(const glm::vec3& src, const glm::vec3& dist);
  gf::Routine LateDistanceUpdate(float duration);
  gf::Routine ResetAttacking();

  // The wait between destination refreshes of a zombie d metres away (d > 20).
  static float refreshInterval(float d);

  void start() override;
  void update() override;

  static void reflect(gf::ClassBuilder<Chasing>& c);

 private:
  gf::Routine removeBody();
  void die();
  void chase();
  bool soundOn() const;
  bool hasParts();

  bool reportedMissing_ = false;
};

}  // namespace gf::game
