/*
 * Adds up physics time while the animator stays in its idle state and, once the threshold is
 * reached, sets a trigger on every step until that state is left.
 */
#include "game/enemies/PlayAnimationIdleOther.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace gf::game {

void PlayAnimationIdleOther::reflect(gf::ClassBuilder<PlayAnimationIdleOther>& c) {
  c.field("timer", &PlayAnimationIdleOther::timer)
      .field("timerBettwen", &PlayAnimationIdleOther::timerBettwen);
}

void PlayAnimationIdleOther::start() {
  animator_ = getComponent<gf::Animator>();
  if (!animator_) reportOnce("no Animator on the object; the idle variant never plays");
}

bool PlayAnimationIdleOther::AnimationIsIdle() const {
  const gf::Animator* anim = animator_.get();
  return anim && anim->currentState().fullName == "BaseLayer.Idle";
}

void PlayAnimationIdleOther::fixedUpdate() {
  gf::Animator* anim = animator_.get();
  if (!anim) return;
  if (AnimationIsIdle()) {
    timer += world().time().fixedDeltaTime;
  } else {
    // Clears a request the animator has not used up, which could otherwise start the variant at
    // once on the next return to idle, before the timer has run.
    anim->resetTrigger("IdleOther");
    timer = 0;
  }
  if (timer >= timerBettwen) anim->setTrigger("IdleOther");
}

}  // namespace gf::game
