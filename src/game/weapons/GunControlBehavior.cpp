/*
 * Turns a fire request into effects, a hit-test request and a bullet count, from two directions:
 * the public click methods run an action at once, while update polls the Animator's layer 0 and
 * runs the same actions when a listed animation passes its set points. The fields iteration,
 * secondAction and playbackSpent_ carry over between frames so that a set point passed once acts
 * once.
 */
#include "game/weapons/GunControlBehavior.h"

#include "game/common/WeaponAmmo.h"
#include "game/weapons/GunControlSystem.h"
#include "game/weapons/ParticleSystemControlBase.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace gf::game {

void GunControlBehavior::AnimationList::reflect(gf::RecordBuilder<AnimationList>& b) {
  b.field("animationName", &AnimationList::animationName)
      .field("percentStart", &AnimationList::percentStart)
      .field("percentStartSecond", &AnimationList::percentStartSecond)
      .field("audioForAnimation", &AnimationList::audioForAnimation);
}

void GunControlBehavior::reflect(gf::ClassBuilder<GunControlBehavior>& c) {
  c.field("partSysContr", &GunControlBehavior::partSysContr)
      .field("GunConrlSysEnable", &GunControlBehavior::GunConrlSysEnable)
      .field("gunContrlSys", &GunControlBehavior::gunContrlSys)
      .field("animList", &GunControlBehavior::animList)
      .property("iteration", [](GunControlBehavior& g) { return gf::Value{g.iteration}; })
      .property("action", [](GunControlBehavior& g) { return gf::Value{g.action}; })
      .property("secondAction", [](GunControlBehavior& g) { return gf::Value{g.secondAction}; })
      .property("currentAnimation", [](GunControlBehavior& g) { return gf::Value{g.currentAnimation}; })
      .op("_Ch_FireClick", &GunControlBehavior::_Ch_FireClick)
      .op("_Ch_SecondAction", &GunControlBehavior::_Ch_SecondAction);
}

void GunControlBehavior::start() {
  animator = getComponent<gf::Animator>();
  Ammo = getComponent<WeaponAmmo>();
}

void GunControlBehavior::_Ch_FireClick() {
  ExecuteAction();
}

void GunControlBehavior::_Ch_SecondAction() {
  ExecuteSecondAction();
}

void GunControlBehavior::ExecuteAction() {
  if (ParticleSystemControlBase* effects = partSysContr.get())
    effects->PlayParticleSystem();
  else
    reportOnce("no partSysContr (effect component); no muzzle effect");
  if (GunConrlSysEnable) {
    // This only raises a flag; GunControlSystem casts the ray in its own update and lowers it
    // again, so two actions before that update make one shot.
    if (GunControlSystem* hitTest = gunContrlSys.get())
      hitTest->Shot = true;
    else
      reportOnce("no gunContrlSys (hit test); the shot hits nothing");
  }
  if (WeaponAmmo* ammo = Ammo.get())
    ammo->BulletCounter();
  else
    reportOnce("no WeaponAmmo on the weapon; no bullet is counted");
  // Re-arms the second action, so this action can be followed by a casing or grenade of its own.
  secondAction = false;
}

void GunControlBehavior::ExecuteSecondAction() {
  secondAction = true;
  if (ParticleSystemControlBase* effects = partSysContr.get())
    effects->ParticleSystemAction();
  else
    reportOnce("no partSysContr (effect component); no second action");
}

void GunControlBehavior::playRowSound(const AnimationList& row) {
  if (gf::AudioSource* sound = row.audioForAnimation.get())
    sound->play();
  else
    reportOnce("animList row '" + row.animationName + "' has no audioForAnimation; it plays no sound");
}

void GunControlBehavior::PlaySound() {
  action = false;
  gf::Animator* anim = animator.get();
  if (!anim) reportOnce("no Animator on the weapon; animation-timed actions never run");
  // A copy: actions run game code, which must not pull the rows from under
  // this loop.
  const std::vector<AnimationList> rows = anim ? animList : std::vector<AnimationList>{};
  for (const AnimationList& row : rows) {
    const gf::AnimatorStateInfo s = anim->currentState(0);
    if (!s.isName(row.animationName)) continue;
    action = true;
    if (currentAnimation != row.animationName) {
      iteration = 0;
      currentAnimation = row.animationName;
      playbackSpent_ = false;
    }
    const float t = s.normalizedTime;
    // The whole part of normalizedTime counts finished loops and the fraction is the place in the
    // current one: 2.3 is 30% into the third loop.
    const int n = static_cast<int>(t);
    // Seeing the time at or below 0.9 again means the state was replayed, so it may act once more.
    if (!s.loop && t <= 0.9f) playbackSpent_ = false;
    if (t < row.percentStart + static_cast<float>(n)) continue;
    // A frame longer than a loop skips that loop's action rather than
    // stalling the burst: the next frame acts for the loop it is in.
    if (n >= 0 && s.loop && iteration <= n) {
      // Names the next loop allowed to act. With percentStart 0.2, t = 2.3 acts and stores 3, so
      // the action waits until t reaches 3.2.
      iteration = n + 1;
      playRowSound(row);
      ExecuteAction();
    }
    if (t > row.percentStartSecond + static_cast<float>(n) && !secondAction) ExecuteSecondAction();
    if (n == 0 && !s.loop) {
      if ((iteration == 0 || iteration >= 2) && !playbackSpent_) {
        iteration = 1;
        playRowSound(row);
        ExecuteAction();
      }
      if (t > 0.9f) {
        iteration = 0;
        // iteration is back at 0 here, which alone would let the next frame fire again in the last
        // tenth; this flag holds it off.
        playbackSpent_ = true;
      }
    }
  }
  if (!action) {
    // No listed animation is playing, so the next playback starts with fresh counters, even if it
    // is the same animation as before.
    iteration = 0;
    secondAction = false;
    playbackSpent_ = false;
  }
}

void GunControlBehavior::update() {
  PlaySound();
}

}  // namespace gf::game
