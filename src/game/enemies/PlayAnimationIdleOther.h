#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gf {
class Animator;
}

namespace gf::game {

// After a spell of plain idling, asks the animator for the idle variant
// (trigger "IdleOther") until it leaves the idle state.
class PlayAnimationIdleOther : public gf::Component {
  GF_COMPONENT(PlayAnimationIdleOther, gf::Component)
 public:
  float timer = 0;
  float timerBettwen = 5;

  void start() override;
  void fixedUpdate() override;
  bool AnimationIsIdle() const;

  static void reflect(gf::ClassBuilder<PlayAnimationIdleOther>& c);

 private:
  gf::Ref<gf::Animator> animator_;
};

}  // namespace gf::game
