/*
 * Polls the behaviour held by EnemyBehaviorControl each fixed step and fires an animator trigger
 * when it differs from the last one handled. Trigger names come from that control's table, so both
 * components must sit on the same object. Wishes that replace each other between two polls are
 * never seen here; only the last one counts.
 */
#include "game/enemies/EnemyAnimationControl.h"

#include "game/enemies/EnemyBehaviorControl.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"

namespace gf::game {

void EnemyAnimationControl::reflect(gf::ClassBuilder<EnemyAnimationControl>& c) {
  c.field("currentBehavior", &EnemyAnimationControl::currentBehavior)
      .field("nextBehavior", &EnemyAnimationControl::nextBehavior)
      .field("behaviorControl", &EnemyAnimationControl::behaviorControl)
      .op("ChangingAnimation", &EnemyAnimationControl::ChangingAnimation);
}

void EnemyAnimationControl::start() {
  behaviorControl = getComponent<EnemyBehaviorControl>();
  animator_ = getComponent<gf::Animator>();
  if (!behaviorControl) reportOnce("the enemy has no EnemyBehaviorControl; its animations never change");
  if (!animator_) reportOnce("the enemy has no Animator to trigger");
}

void EnemyAnimationControl::fixedUpdate() {
  const EnemyBehaviorControl* control = behaviorControl.get();
  if (!control) return;
  nextBehavior = control->CurrentBehavior;
  ChangingAnimation();
}

std::string EnemyAnimationControl::FindTriggerAnimation(EnemyBehavior::EnemyBehaviorList behavior) const {
  if (const EnemyBehaviorControl* control = behaviorControl.get())
    for (const Behaviors& row : control->behList)
      if (row.Behavior == behavior) return row.triggerName;
  return {};
}

void EnemyAnimationControl::ChangingAnimation() {
  // A behaviour wished again on step after step pulls its trigger once, at the change.
  if (currentBehavior == nextBehavior) return;
  gf::Animator* anim = animator_.get();
  // Must be looked up before currentBehavior is overwritten, or the old trigger's name would be
  // lost.
  const std::string oldTrigger = FindTriggerAnimation(currentBehavior);
  currentBehavior = nextBehavior;
  const std::string newTrigger = FindTriggerAnimation(currentBehavior);
  // The change is already recorded by now, so without an animator it counts as handled.
  if (!anim) return;
  // A behaviour without a row has no trigger to pull; the animator would
  // only log the empty name.
  if (!oldTrigger.empty()) anim->resetTrigger(oldTrigger);
  if (!newTrigger.empty()) anim->setTrigger(newTrigger);
}

}  // namespace gf::game
