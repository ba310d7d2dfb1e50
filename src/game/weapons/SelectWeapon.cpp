/*
 * Starts a sound once per loop of the named animation by comparing its own count with the loops
 * the animator has finished. The count goes back to zero whenever another state is playing, so the
 * next run of the animation sounds from its first loop. A missing animator or sound is logged once
 * per component, not at every physics step.
 */
#include "game/weapons/SelectWeapon.h"

#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace gf::game {

void SelectWeapon::reflect(gf::ClassBuilder<SelectWeapon>& c) {
  c.field("sound", &SelectWeapon::sound)
      .field("AnimationName", &SelectWeapon::AnimationName)
      .property("iterator", [](SelectWeapon& s) { return gf::Value{s.iterator}; });
}

void SelectWeapon::start() {
  animator = getComponent<gf::Animator>();
}

void SelectWeapon::fixedUpdate() {
  const gf::Animator* anim = animator.get();
  if (!anim) {
    if (!reportedNoAnimator_)
      gf::Log::errorf("SelectWeapon on '{}' has no Animator; its sound never plays", gameObject().path());
    reportedNoAnimator_ = true;
    return;
  }
  const gf::AnimatorStateInfo playing = anim->currentState(0);
  if (!playing.isName(AnimationName)) {
    iterator = 0;
    return;
  }
  // The integer part of normalized time is the number of finished loops. At 0.1 it is 0 and
  // matches a fresh count, so the sound plays and the count becomes 1; nothing matches again until
  // the time reaches 1.0.
  if (iterator != static_cast<int>(playing.normalizedTime)) return;
  if (gf::AudioSource* s = sound.get())
    s->play();
  else if (!reportedNoSound_)
    gf::Log::errorf("SelectWeapon on '{}' has no sound to play for '{}'", gameObject().path(), AnimationName);
  reportedNoSound_ = reportedNoSound_ || !sound;
  ++iterator;
}

}  // namespace gf::game
