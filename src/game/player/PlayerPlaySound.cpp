#include "game/player/PlayerPlaySound.h"

#include "game/common/WeaponAmmo.h"
#include "game/player/PlayerBehaviorControl.h"
#include "game/profile/ProfileKeys.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/prefs/PreferenceStore.h"

namespace gf::game {
namespace {

// The cartridge is in the hand over this part of every loop.
constexpr float kCartridgeFrom = 0.3f;
constexpr float kCartridgeUntil = 0.9f;

}  // namespace

void PlayerPlaySound::BehaviorSound::reflect(gf::RecordBuilder<BehaviorSound>& b) {
  b.field("SoundFromBehavior", &BehaviorSound::SoundFromBehavior).field("Behavior", &BehaviorSound::Behavior);
}

void PlayerPlaySound::reflect(gf::ClassBuilder<PlayerPlaySound>& c) {
  c.field("PartSysContr", &PlayerPlaySound::PartSysContr)
      .field("soundPlaed", &PlayerPlaySound::soundPlaed)
      .field("percentAnimation", &PlayerPlaySound::percentAnimation)
      .field("timer", &PlayerPlaySound::timer)
      .field("timeWait", &PlayerPlaySound::timeWait)
      .field("PatronMesh", &PlayerPlaySound::PatronMesh)
      .field("showMesh", &PlayerPlaySound::showMesh)
      .field("BhSound", &PlayerPlaySound::BhSound)
      .property("timerStart", [](PlayerPlaySound& p) { return gf::Value{p.timerStart}; })
      .property("setVisual", [](PlayerPlaySound& p) { return gf::Value{p.setVisual}; });
}

void PlayerPlaySound::start() {
  plBehaviorContr = getComponent<PlayerBehaviorControl>();
  if (!plBehaviorContr) reportOnce("no PlayerBehaviorControl on the weapon; no reload sound or load");
}

void PlayerPlaySound::fixedUpdate() {
  const PlayerBehaviorControl* control = plBehaviorContr.get();
  if (!control) return;  // reported at start
  const gf::Animator* anim = control->CurAnimator.get();
  if (!anim) {
    reportOnce("the PlayerBehaviorControl has no CurAnimator; no reload sound or load");
    return;
  }
  const gf::AnimatorStateInfo playing = anim->currentState(0);
  // A copy: playing and loading run other code, which must not pull the rows
  // from under the loops.
  const std::vector<BehaviorSound> rows = BhSound;
  playOnEntry(rows, playing);
  const int loop = static_cast<int>(playing.normalizedTime);
  findRearmPoint(rows, playing, loop);
  rearm(world().time().fixedDeltaTime);
  if (showMesh) showCartridge(rows, playing, loop);
}

void PlayerPlaySound::playOnEntry(const std::vector<BehaviorSound>& rows,
                                  const gf::AnimatorStateInfo& playing) {
  for (const BehaviorSound& row : rows) {
    if (!playing.isName(row.Behavior.AnimationName) || soundPlaed) continue;
    timer = 0;
    // This sound follows the music switch, not the effects switch.
    if (gf::prefs().getInt(keys::kMusic) == 1) {
      if (gf::AudioSource* sound = row.SoundFromBehavior.get())
        sound->play();
      else
        reportOnce("BhSound row '" + row.Behavior.AnimationName +
                   "' has no SoundFromBehavior; it plays no sound");
    }
    soundPlaed = true;
    if (PartSysContr) {
      // The control may have been destroyed by the sound's code just now.
      const PlayerBehaviorControl* control = plBehaviorContr.get();
      if (WeaponAmmo* ammo = control ? control->Ammo.get() : nullptr)
        ammo->RechargeGun();
      else
        reportOnce("the PlayerBehaviorControl has no Ammo; the reload loads nothing");
    }
    return;
  }
}

void PlayerPlaySound::findRearmPoint(const std::vector<BehaviorSound>& rows,
                                     const gf::AnimatorStateInfo& playing, int loop) {
  bool listed = false;
  for (const BehaviorSound& row : rows) {
    if (!playing.isName(row.Behavior.AnimationName)) continue;
    listed = true;
    if (playing.normalizedTime >= percentAnimation + static_cast<float>(loop)) {
      timer = 0;
      timerStart = true;
      return;
    }
  }
  // A reload cut short (the arms go back to standing at 80 % of it, a shot
  // breaks in) never reaches its re-arm point; without this the weapon would
  // never load again. The wait starts once, when the listed animation is left.
  if (!listed && soundPlaed && !timerStart) {
    timer = 0;
    timerStart = true;
  }
}

void PlayerPlaySound::rearm(float step) {
  if (!soundPlaed || !timerStart) return;
  timer += step;
  if (timer >= timeWait) {
    soundPlaed = false;
    timerStart = false;
  }
}

void PlayerPlaySound::showCartridge(const std::vector<BehaviorSound>& rows,
                                    const gf::AnimatorStateInfo& playing, int loop) {
  if (rows.empty() || !playing.isName(rows.front().Behavior.AnimationName)) return;
  gf::GameObject* mesh = PatronMesh.get();
  if (!mesh) {
    reportOnce("showMesh is set but PatronMesh (the cartridge mesh) is not; nothing to show");
    return;
  }
  const float t = playing.normalizedTime;
  const float n = static_cast<float>(loop);
  if (t >= n + kCartridgeFrom && t <= n + kCartridgeUntil && !setVisual) {
    mesh->setActive(true);
    setVisual = true;
  } else if (t >= n + kCartridgeUntil && setVisual) {
    mesh->setActive(false);
    setVisual = false;
  }
}

}  // namespace gf::game
