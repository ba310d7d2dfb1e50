#pragma once

#include "game/enemies/EnemyBehavior.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <cstdint>
#include <string>
#include <vector>

namespace gf {
class Animator;
class NavMeshAgent;
}  // namespace gf

namespace gf::game {

class EnemyAttackDetection;
class EnemyBehaviorControl;
class EnemyHealth;

// The brain of a behaviour-driven enemy. Once the player has stepped into
// its sight volume it chases them on the navigation mesh, walking near and
// running far, strikes at random from its attack list while the player is in
// reach, shouts after a run of strikes, reacts to hits and finally dies,
// counting itself into the level's result popup once. Its wishes go to the
// EnemyBehaviorControl; the animator decides how much of each is played.
class EnemyAI : public gf::Component {
  GF_COMPONENT(EnemyAI, gf::Component)
 public:
  using Behavior = EnemyBehavior::EnemyBehaviorList;

  bool navMeshEnable = true;
  gf::Ref<gf::NavMeshAgent> navAgent;
  gf::ObjRef positionPlayer;
  gf::Ref<EnemyBehaviorControl> enemyBehContrl;
  gf::Ref<EnemyAttackDetection> attackDetection;
  gf::Ref<EnemyHealth> enmHealth;
  float curSpeed = 0;
  float maxSpeed = 1;
  float speedRun = 3;
  float minDistance = 5;
  std::int32_t attackCount = 0;
  std::string AnimationIdle;
  std::string AnimationIdleOther;
  bool Hited = false;
  bool PlayerVisible = false;
  std::vector<Behavior> attackList{Behavior::None};
  std::vector<std::string> AnimationBlock;
  bool isDead = false;

  // The kind's own pace: the speed target near the player and far from it,
  // and how long after its start the enemy looks for the player.
  float nearSpeed = 1;
  float farSpeed = 4;
  float assignPlayerDelay = 0.2f;
  // Degrees per second the enemy turns to face the player while its feet
  // are held (a strike, a shout), so blows land where the player stands.
  float faceTurnSpeed = 240;

  void start() override;
  void fixedUpdate() override;
  // The player came into the sight volume (EnemySight).
  void PlayerEnteredSight();

  void AssignPlayer();
  void BlockingMoveEnemyOnAnimation();
  void SetMaxSpeed();
  void SetBehavior();
  void SetStateIdleOther();

  static void reflect(gf::ClassBuilder<EnemyAI>& c);

 private:
  bool hasParts();
  void wish(Behavior behavior);
  void chase(gf::NavMeshAgent& agent, const gf::GameObject& player);
  void chooseStrike();
  void die();
  void faceHeldTarget(float dt);

  gf::Ref<gf::Animator> animator_;
};

}  // namespace gf::game
