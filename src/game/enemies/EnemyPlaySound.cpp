#include "game/enemies/EnemyPlaySound.h"

#include "game/enemies/AnimationCycle.h"
#include "game/profile/ProfileKeys.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/PreferenceStore.h"

namespace gf::game {

void EnemySoundRow::reflect(gf::RecordBuilder<EnemySoundRow>& b) {
  b.field("animationName", &EnemySoundRow::animationName)
      .field("percentStart", &EnemySoundRow::percentStart)
      .field("audioForAnimation", &EnemySoundRow::audioForAnimation);
}

void EnemyPlaySound::reflect(gf::ClassBuilder<EnemyPlaySound>& c) {
  c.field("animList", &EnemyPlaySound::animList).op("PlaySound", &EnemyPlaySound::PlaySound);
}

void EnemyPlaySound::start() {
  animator_ = getComponent<gf::Animator>();
  if (!animator_) reportOnce("no Animator on the enemy; its sounds never play");
}

void EnemyPlaySound::fixedUpdate() {
  PlaySound();
}

bool EnemyPlaySound::inWindow(float normalizedTime, float percentStart) {
  const int n = cycleNumber(normalizedTime);
  const double from = static_cast<double>(n) + percentStart;
  // The upper bound in double precision: 0.1 is not exact in float, and a
  // window must not lose its last step to rounding.
  const double to = static_cast<double>(n) + static_cast<double>(percentStart) + 0.1;
  return n >= 0 && normalizedTime >= from && normalizedTime <= to;
}

bool EnemyPlaySound::windowOf(const EnemySoundRow& row, const gf::AnimatorStateInfo& current,
                              const gf::AnimatorStateInfo& next, Window& out) const {
  if (current.isName(row.animationName) && inWindow(current.normalizedTime, row.percentStart)) {
    const int n = cycleNumber(current.normalizedTime);
    // A one-shot state sounds on its first pass only, not while it holds.
    if (current.loop || n == 0) {
      out = {current.fullName, n};
      return true;
    }
  }
  if (next.isName(row.animationName) && inWindow(next.normalizedTime, row.percentStart)) {
    out = {next.fullName, cycleNumber(next.normalizedTime)};
    return true;
  }
  return false;
}

void EnemyPlaySound::PlaySound() {
  const gf::Animator* anim = animator_.get();
  if (!anim) return;
  // The player's sound switch silences the enemies too; a profile that has
  // never stored it is not silent.
  const gf::PreferenceStore& store = gf::prefs();
  if (store.hasKey(keys::kSound) && store.getInt(keys::kSound) == 0) return;
  const gf::AnimatorStateInfo current = anim->currentState();
  const gf::AnimatorStateInfo next = anim->nextState();
  lastStart_.resize(animList.size());
  for (size_t i = 0; i < animList.size(); ++i) {
    const EnemySoundRow& row = animList[i];
    Window window;
    if (!windowOf(row, current, next, window)) {
      // Out of its window: the next pass through the point starts it again,
      // even a one-shot state entered anew.
      lastStart_[i] = {};
      continue;
    }
    if (lastStart_[i] == window) continue;
    lastStart_[i] = window;
    if (gf::AudioSource* source = row.audioForAnimation.get())
      source->play();
    else
      reportOnce("a sound row of " + row.animationName + " has no audioForAnimation");
  }
}

}  // namespace gf::game
