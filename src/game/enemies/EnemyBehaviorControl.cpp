/*
 * Pulls CurrentBehavior back to what the animator is really playing, using the table to map state
 * names to behaviours. EnemyAI writes the same field, so a wish holds only until the playing state
 * enters the start of a cycle.
 */
#include "game/enemies/EnemyBehaviorControl.h"

#include "game/enemies/AnimationCycle.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"

namespace gf::game {

void Behaviors::reflect(gf::RecordBuilder<Behaviors>& b) {
  b.field("animationName", &Behaviors::animationName)
      .field("Behavior", &Behaviors::Behavior)
      .field("triggerName", &Behaviors::triggerName);
}

void EnemyBehaviorControl::reflect(gf::ClassBuilder<EnemyBehaviorControl>& c) {
  c.field("CurrentBehavior", &EnemyBehaviorControl::CurrentBehavior)
      .field("animator", &EnemyBehaviorControl::animator)
      .field("behList", &EnemyBehaviorControl::behList)
      .op("GetCurrentState", &EnemyBehaviorControl::GetCurrentState);
}

void EnemyBehaviorControl::start() {
  animator = getComponent<gf::Animator>();
  if (!animator) reportOnce("the enemy has no Animator; its behaviour never follows the animation");
}

void EnemyBehaviorControl::fixedUpdate() {
  GetCurrentState();
}

void EnemyBehaviorControl::GetCurrentState() {
  const gf::Animator* anim = animator.get();
  if (!anim) return;
  const gf::AnimatorStateInfo state = anim->currentState();
  if (!state.valid()) return;
  for (const Behaviors& row : behList) {
    // With Walk playing and Attack1 wished, a phase of 0.05 puts Walk back, while at 0.5 the
    // attack wish is kept. A state that no row names changes nothing.
    if (!state.isName(row.animationName)) continue;
    if (row.Behavior == CurrentBehavior) return;
    // Only at the start of a cycle: later in it the brain's wish stands.
    if (cyclePhase(state.normalizedTime) <= 0.1f) {
      CurrentBehavior = row.Behavior;
      return;
    }
  }
}

}  // namespace gf::game
