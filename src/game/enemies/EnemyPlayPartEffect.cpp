/*
 * Starts and stops particle systems by comparing the animator's current state and time with each
 * row's window. started_ remembers which rows have a system running on their account, so a row
 * whose state has ended stops only what it began. Once health reaches 0, EnemyDeath shuts the
 * whole process down.
 */
#include "game/enemies/EnemyPlayPartEffect.h"

#include "game/enemies/AnimationCycle.h"
#include "game/enemies/EnemyHealth.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/particles/ParticleSystem.h"

namespace gf::game {

void EnemyEffectRow::reflect(gf::RecordBuilder<EnemyEffectRow>& b) {
  b.field("animationName", &EnemyEffectRow::animationName)
      .field("percentStart", &EnemyEffectRow::percentStart)
      .field("percentStop", &EnemyEffectRow::percentStop)
      .field("partSys", &EnemyEffectRow::partSys);
}

void EnemyPlayPartEffect::reflect(gf::ClassBuilder<EnemyPlayPartEffect>& c) {
  c.field("animList", &EnemyPlayPartEffect::animList)
      .field("animator", &EnemyPlayPartEffect::animator)
      .field("nI", &EnemyPlayPartEffect::nI)
      .field("EnmHealth", &EnemyPlayPartEffect::EnmHealth)
      .field("EnemyDeath", &EnemyPlayPartEffect::EnemyDeath)
      .op("PlayParticleEffect", &EnemyPlayPartEffect::PlayParticleEffect)
      .op("StopParticleEffect", &EnemyPlayPartEffect::StopParticleEffect);
}

void EnemyPlayPartEffect::start() {
  if (!animator) reportOnce("animator is not set; the enemy's effects never play");
  if (!EnmHealth) reportOnce("EnmHealth is not set; the effects would outlive the enemy");
}

void EnemyPlayPartEffect::fixedUpdate() {
  if (!EnemyDeath) PlayParticleEffect();
  const EnemyHealth* health = EnmHealth.get();
  // Checked after the effects have played, so a system started in this very step is stopped too.
  if (health && health->health <= 0 && !EnemyDeath) {
    EnemyDeath = true;
    StopParticleEffect();
  }
}

void EnemyPlayPartEffect::PlayParticleEffect() {
  const gf::Animator* anim = animator.get();
  if (!anim) return;
  const gf::AnimatorStateInfo state = anim->currentState();
  if (!state.valid()) return;
  // Follows a list that changed size; existing flags are kept and new rows begin as not started.
  started_.resize(animList.size(), false);
  for (size_t i = 0; i < animList.size(); ++i) {
    EnemyEffectRow& row = animList[i];
    // A vector of bool cannot hand out a bool reference, so playRow works on a copy that is
    // written back below.
    bool started = started_[i];
    if (state.isName(row.animationName)) {
      playRow(row, state, started);
    } else if (started) {
      if (gf::ParticleSystem* system = row.partSys.get()) system->stop();
      started = false;
    }
    started_[i] = started;
  }
}

void EnemyPlayPartEffect::playRow(EnemyEffectRow& row, const gf::AnimatorStateInfo& state, bool& started) {
  gf::ParticleSystem* system = row.partSys.get();
  if (!system) {
    reportOnce("an effect row of " + row.animationName + " has no partSys");
    return;
  }
  const float t = state.normalizedTime;
  const int n = cycleNumber(t);
  // Before the window opens the row is left as it is. With percentStart 0.3, cycle 2 begins to
  // play at time 2.3.
  if (n < 0 || t < static_cast<float>(n) + row.percentStart) return;
  if (state.loop) {
    // nI holds the last cycle played, so a new cycle calls play once. It starts at 0, so the first
    // cycle looks already played and needs the isStopped test instead.
    if (n != nI) {
      nI = n;
      system->play();
      started = true;
    } else if (n == 0 && system->isStopped()) {
      system->play();
      started = true;
    }
    if (t >= static_cast<float>(n) + row.percentStop) {
      system->stop();
      started = false;
    }
    return;
  }
  // A one-shot state whose time runs past 1 must not play its effect again.
  if (n != 0) return;
  // Playing a system that plays carries on with it; it does not restart.
  started = t < row.percentStop;
  if (started)
    system->play();
  else
    system->stop();
}

// Stops each assigned system whether or not its row started it, and leaves started_ untouched.
void EnemyPlayPartEffect::StopParticleEffect() {
  for (EnemyEffectRow& row : animList)
    if (gf::ParticleSystem* system = row.partSys.get()) system->stop();
}

}  // namespace gf::game
