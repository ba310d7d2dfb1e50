/*
 * Turns what the enemy sees, reaches and suffers into one behaviour wish per fixed step, written
 * to EnemyBehaviorControl, where a later wish in the same step replaces an earlier one. start
 * leaves the agent stopped, and PlayerEnteredSight releases it. Each step then decides whether the
 * feet are held, applies the speed target, picks a behaviour, varies the idle and turns towards
 * the player. The order matters, because the agent's isStopped flag set by the first part is read
 * by the behaviour choice and by the turning.
 */
#include "game/enemies/EnemyAI.h"

#include "game/enemies/AnimationCycle.h"
#include "game/enemies/EnemyAttackDetection.h"
#include "game/enemies/EnemyBehaviorControl.h"
#include "game/enemies/EnemyHealth.h"
#include "game/enemies/LevelLink.h"
#include "platform/anim/Animator.h"
#include "platform/character/FirstPersonController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/nav/NavMeshAgent.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace gf::game {

void EnemyAI::reflect(gf::ClassBuilder<EnemyAI>& c) {
  c.field("navMeshEnable", &EnemyAI::navMeshEnable)
      .field("navAgent", &EnemyAI::navAgent)
      .field("positionPlayer", &EnemyAI::positionPlayer)
      .field("enemyBehContrl", &EnemyAI::enemyBehContrl)
      .field("attackDetection", &EnemyAI::attackDetection)
      .field("enmHealth", &EnemyAI::enmHealth)
      .field("curSpeed", &EnemyAI::curSpeed)
      .field("maxSpeed", &EnemyAI::maxSpeed)
      .field("speedRun", &EnemyAI::speedRun)
      .field("minDistance", &EnemyAI::minDistance)
      .field("attackCount", &EnemyAI::attackCount)
      .field("AnimationIdle", &EnemyAI::AnimationIdle)
      .field("AnimationIdleOther", &EnemyAI::AnimationIdleOther)
      .field("Hited", &EnemyAI::Hited)
      .field("PlayerVisible", &EnemyAI::PlayerVisible)
      .field("attackList", &EnemyAI::attackList)
      .field("AnimationBlock", &EnemyAI::AnimationBlock)
      .field("isDead", &EnemyAI::isDead)
      .field("nearSpeed", &EnemyAI::nearSpeed)
      .field("farSpeed", &EnemyAI::farSpeed)
      .field("assignPlayerDelay", &EnemyAI::assignPlayerDelay)
      .field("faceTurnSpeed", &EnemyAI::faceTurnSpeed)
      .property("IsDead", [](EnemyAI& e) { return gf::Value{e.isDead}; })
      .property("behavior",
                [](EnemyAI& e) {
                  const EnemyBehaviorControl* control = e.enemyBehContrl.get();
                  // Without a control the property reads None, so a tool can query an enemy that
                  // is not wired up.
                  return gf::Value{static_cast<int>(control ? control->CurrentBehavior : Behavior::None)};
                })
      .op("AssignPlayer", &EnemyAI::AssignPlayer)
      .op("PlayerEnteredSight", &EnemyAI::PlayerEnteredSight)
      .op("SetBehavior", &EnemyAI::SetBehavior);
}

// The agent is enabled before it is queried and then stopped, so the enemy stands until it sees
// the player. The player is looked up only after assignPlayerDelay, and until then positionPlayer
// may be null.
void EnemyAI::start() {
  animator_ = getComponent<gf::Animator>();
  if (navMeshEnable) {
    if (gf::NavMeshAgent* agent = navAgent.get()) {
      agent->setEnabled(true);
      curSpeed = glm::length(agent->velocity());
      agent->stop();
    }
  }
  invoke([this] { AssignPlayer(); }, assignPlayerDelay);
}

void EnemyAI::AssignPlayer() {
  if (auto* player = world().findObjectOfType<gf::FirstPersonController>())
    positionPlayer = &player->gameObject();
  else
    reportOnce("the scene has no player to chase");
}

// Ignored for a dead enemy or one without navigation. Nothing in this class clears PlayerVisible
// again, so the chase goes on after the player leaves the sight volume.
void EnemyAI::PlayerEnteredSight() {
  const EnemyHealth* health = enmHealth.get();
  if (!health || health->health <= 0 || !navMeshEnable) return;
  if (gf::NavMeshAgent* agent = navAgent.get()) agent->resume();
  PlayerVisible = true;
}

// Every reference the tick relies on; each missing one is named once and
// the enemy stands inert rather than acting on half its parts.
bool EnemyAI::hasParts() {
  bool ok = true;
  // Does not stop at the first gap, so one pass reports all the missing parts. navAgent counts as
  // missing only while navMeshEnable is set.
  auto need = [&](bool present, const char* text) {
    if (present) return;
    reportOnce(text);
    ok = false;
  };
  need(enmHealth.get() != nullptr, "enmHealth is not set; the enemy stays inert");
  need(enemyBehContrl.get() != nullptr, "enemyBehContrl is not set; the enemy stays inert");
  need(attackDetection.get() != nullptr, "attackDetection is not set; the enemy stays inert");
  need(!navMeshEnable || navAgent.get() != nullptr, "navAgent is not set; the enemy stays inert");
  need(!attackList.empty(), "attackList is empty; the enemy stays inert");
  return ok;
}

void EnemyAI::fixedUpdate() {
  if (!hasParts()) return;
  BlockingMoveEnemyOnAnimation();
  if (navMeshEnable) SetMaxSpeed();
  SetBehavior();
  SetStateIdleOther();
  faceHeldTarget(world().time().fixedDeltaTime);
}

void EnemyAI::wish(Behavior behavior) {
  if (EnemyBehaviorControl* control = enemyBehContrl.get()) control->CurrentBehavior = behavior;
}

// Holds the feet while a state listed in AnimationBlock plays, so the body does not slide during a
// strike. With an empty list there is nothing to hold for, and a seen player keeps the agent
// moving.
void EnemyAI::BlockingMoveEnemyOnAnimation() {
  const EnemyHealth* health = enmHealth.get();
  gf::NavMeshAgent* agent = navAgent.get();
  if (!health || health->health <= 0 || !agent) return;
  if (AnimationBlock.empty()) {
    if (PlayerVisible) agent->resume();
    return;
  }
  if (!PlayerVisible) return;
  const gf::Animator* anim = animator_.get();
  if (!anim) return;
  const gf::AnimatorStateInfo current = anim->currentState();
  const gf::AnimatorStateInfo next = anim->nextState();
  bool blocking = false;
  for (const std::string& name : AnimationBlock) {
    // At normalizedTime 2.5 the phase is 0.5 and the feet are held; at 2.95 it is 0.95 and they
    // are free.
    if (current.isName(name)) {
      // The last tenth of each cycle lets the feet go again.
      agent->isStopped = cyclePhase(current.normalizedTime) <= 0.9f;
      blocking = true;
    }
    if (next.isName(name) && next.normalizedTime > 0) agent->isStopped = true;
  }
  if (!blocking) agent->resume();
}

// Applies the target that chase picked in an earlier step, since this runs before SetBehavior.
void EnemyAI::SetMaxSpeed() {
  gf::NavMeshAgent* agent = navAgent.get();
  if (PlayerVisible && agent && agent->speed != maxSpeed) agent->speed = maxSpeed;
}

void EnemyAI::SetBehavior() {
  EnemyHealth* health = enmHealth.get();
  if (!health) return;
  if (health->health > 0) {
    // A hit uses up the whole step: the flag is cleared, and neither the chase nor a strike can
    // replace the GetHit wish.
    if (Hited) {
      wish(Behavior::GetHit);
      Hited = false;
    } else {
      gf::NavMeshAgent* agent = navAgent.get();
      // Held feet count as Idle here, so no new destination is set while a blocking animation
      // plays.
      if (!PlayerVisible || !agent || agent->isStopped) {
        wish(Behavior::Idle);
      } else {
        const gf::GameObject* player = positionPlayer.get();
        // Not yet found: the strike and death parts wait for a later step.
        if (!player) return;
        chase(*agent, *player);
      }
      // Runs after the movement wish so that a strike or shout replaces Idle, Walk or Run.
      chooseStrike();
    }
  }
  if (health->health <= 0) die();
}

void EnemyAI::chase(gf::NavMeshAgent& agent, const gf::GameObject& player) {
  agent.setDestination(player.transform().position());
  const float remaining = agent.remainingDistance();
  // Between the two bounds the target keeps its value, so it does not
  // flicker at the edge.
  if (remaining <= minDistance)
    maxSpeed = nearSpeed;
  else if (remaining > minDistance + 0.5f)
    maxSpeed = farSpeed;
  // curSpeed is still the speed measured at the end of the previous chase step. With speedRun 3, a
  // speed of 3.5 wishes Run, while exactly 3 wishes Walk.
  if (curSpeed > speedRun)
    wish(Behavior::Run);
  else if (curSpeed > 0)
    wish(Behavior::Walk);
  else
    wish(Behavior::Idle);
  curSpeed = glm::length(agent.velocity());
}

void EnemyAI::chooseStrike() {
  const EnemyAttackDetection* reach = attackDetection.get();
  const bool inReach = reach && reach->attack;
  // Four picks raise the count from 0 to 4, and the next call shouts and starts over. This test
  // comes before the reach test, so the shout is due even if the player has just stepped away.
  if (attackCount > 3) {
    attackCount = 0;
    wish(Behavior::Shout);
    return;
  }
  if (!inReach || attackList.empty()) return;
  ++attackCount;
  wish(attackList[static_cast<size_t>(gf::Random::range(0, static_cast<int>(attackList.size())))]);
}

// Called on each step while health is 0 or less, so the Dead wish is renewed and the colliders
// stay off. Only the part below the isDead test runs once.
void EnemyAI::die() {
  if (gf::NavMeshAgent* agent = navAgent.get()) agent->setEnabled(false);
  wish(Behavior::Dead);
  if (EnemyHealth* health = enmHealth.get()) health->DeactivateCollider();
  if (isDead) return;
  // Set before the popup lookup, so a death that finds no popup is not tried again.
  isDead = true;
  const LevelLink& level = levelLink();
  gf::Component* popup = level.findResultPopup ? level.findResultPopup(world()) : nullptr;
  if (!popup || !level.countEnemyDeath) {
    reportOnce("the scene has no WinLostPopup; this death is not counted");
    return;
  }
  level.countEnemyDeath(*popup);
}

// Runs after SetBehavior, so its wishes replace that step's choice. The idle must reach cycle 4,
// meaning four full passes, before IdleOther is wished; near the end of IdleOther the wish returns
// to Idle.
void EnemyAI::SetStateIdleOther() {
  const gf::Animator* anim = animator_.get();
  if (!anim) return;
  const gf::AnimatorStateInfo current = anim->currentState();
  if (!AnimationIdle.empty() && current.isName(AnimationIdle) && cycleNumber(current.normalizedTime) >= 4)
    wish(Behavior::IdleOther);
  if (!AnimationIdleOther.empty() && current.isName(AnimationIdleOther) && current.normalizedTime > 0.9f)
    wish(Behavior::Idle);
}

void EnemyAI::faceHeldTarget(float dt) {
  const gf::NavMeshAgent* agent = navAgent.get();
  const gf::GameObject* player = positionPlayer.get();
  const EnemyHealth* health = enmHealth.get();
  if (!agent || !player || !health || health->health <= 0 || !PlayerVisible || !agent->isStopped) return;
  glm::vec3 to = player->transform().position() - transform().position();
  // Height is dropped so the enemy turns on the spot without tilting. A player almost straight
  // above or below gives no usable direction, hence the length test.
  to.y = 0;
  if (glm::length(to) < 1e-3f) return;
  const float wanted = std::atan2(to.x, to.z);
  const glm::vec3 fwd = transform().forward();
  const float facing = std::atan2(fwd.x, fwd.z);
  // Wraps the difference into half a turn either way, so the enemy takes the shorter side: wanted
  // 170 degrees and facing -170 gives -20, not 340.
  float diff = std::remainder(wanted - facing, glm::two_pi<float>());
  const float step = glm::radians(faceTurnSpeed) * dt;
  // Limits the turn to this step's share; 240 degrees per second at a dt of 0.02 allows 4.8
  // degrees.
  if (std::abs(diff) > step) diff = diff > 0 ? step : -step;
  // Built from yaw alone, so any pitch or roll the enemy had is lost.
  transform().setRotation(glm::angleAxis(facing + diff, glm::vec3(0, 1, 0)));
}

}  // namespace gf::game
