/*
 * Turns the behaviour the listener asks for into animator triggers, once per frame. The playing
 * state picks the current row of Triggers and NextBehavior picks the next one; the blocking window
 * then decides whether the change may pass. A change that passes is written to the listener's
 * CurrentBehavior, which the listener reads back to time Hide and Get. Afterwards the stop rules
 * may put CurrentBehavior back to Idle when the gun runs empty or is full, so both components
 * write that field.
 */
#include "game/player/PlayerBehaviorControl.h"

#include "game/common/WeaponAmmo.h"
#include "game/player/PlayerBehaviorListener.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace gf::game {
namespace {

// Inside a blocked animation a change waits for the last part of a loop.
constexpr float kBlockUntil = 0.9f;
// Lower than kBlockUntil, so it is this value that decides when a blocked loop lets a change
// through; see changeAllowed.
constexpr float kReleaseAfter = 0.8f;

// The rest pose a row that needs a bullet falls back to on an empty gun.
constexpr const char* kEmptyGunTrigger = "NONE";
// Differs from kEmptyGunTrigger only in case, and the two are separate strings: this one is the
// default TriggerName of a row, which currentRow also returns when nothing matches.
constexpr const char* kNoTrigger = "None";

// What SetNewBehavior says it did, on the path with blocked animations
// ("inside IF") and on the path without ("Inside ELSE").
struct ApplyLines {
  // Prefixes only: applyRow appends the name of the trigger it reset or set.
  const char* reset;
  const char* plain;
  const char* loaded;
  const char* empty;
};
constexpr ApplyLines kBlockingLines{
    "inside IF SetNewBehavior  RESET trigger  ::::   ",
    "inside IF SetNewBehavior   !nexTrigger.enableAmmo    ::::   ",
    "inside IF SetNewBehavior  Ammo.bulletCount > 0   ::::   ", "inside IF SetNewBehavior  IDLE  ::::   "};
constexpr ApplyLines kPlainLines{"Inside ELSE SetNewBehavior     CurAnimator   ::::   ",
                                 "Inside ELSE SetNewBehavior     !nexTrigger.enableAmmo   ::::   ",
                                 "Inside ELSE SetNewBehavior     Ammo.bulletCount > 0   ::::   ",
                                 "inside ELSE SetNewBehavior  Idle  ::::   "};

}  // namespace

void PlayerBehaviorControl::structTrigger::reflect(gf::RecordBuilder<structTrigger>& b) {
  b.field("TriggerName", &structTrigger::TriggerName)
      .field("AnimationName", &structTrigger::AnimationName)
      .field("Behavior", &structTrigger::Behavior)
      .field("enableAmmo", &structTrigger::enableAmmo)
      .field("enableMagazine", &structTrigger::enableMagazine)
      .field("chargingLimit", &structTrigger::chargingLimit);
}

void PlayerBehaviorControl::reflect(gf::ClassBuilder<PlayerBehaviorControl>& c) {
  c.field("CurAnimator", &PlayerBehaviorControl::CurAnimator)
      .field("plrBehavior", &PlayerBehaviorControl::plrBehavior)
      .field("Ammo", &PlayerBehaviorControl::Ammo)
      .field("Triggers", &PlayerBehaviorControl::Triggers)
      .field("BlockedAnimation", &PlayerBehaviorControl::BlockedAnimation)
      .property("ChangeBehaviorBlock",
                [](PlayerBehaviorControl& p) { return gf::Value{p.ChangeBehaviorBlock}; })
      .property("NameAnimationBlocking",
                [](PlayerBehaviorControl& p) { return gf::Value{p.NameAnimationBlocking}; })
      .op("SetNewBehavior", &PlayerBehaviorControl::SetNewBehavior);
}

void PlayerBehaviorControl::start() {
  // Ammo and CurAnimator are taken from this object whatever was set on them before; only
  // plrBehavior keeps an earlier reference.
  Ammo = getComponent<WeaponAmmo>();
  CurAnimator = getComponent<gf::Animator>();
  // A gun model placed in the player's weapon holder serves the player above
  // it; a designer's reference still wins.
  if (!plrBehavior) plrBehavior = getComponentInParent<PlayerBehaviorListener>();
  if (!Ammo) reportOnce("no WeaponAmmo on the weapon; shots and reloads count nothing");
  if (!CurAnimator) reportOnce("no Animator on the weapon; no behaviour is ever shown");
  // From here the listener's fire rules count this gun's bullets. The weapon that starts last
  // overwrites the listener's Ammo, with null too if it has none.
  if (PlayerBehaviorListener* listener = plrBehavior.get())
    listener->Ammo = Ammo;
  else
    reportOnce("no plrBehavior (the player's PlayerBehaviorListener); the arms follow no behaviour");
}

// The stop rules run second so that their Idle wins over a CurrentBehavior written in the same
// frame.
void PlayerBehaviorControl::update() {
  SetNewBehavior();
  stopRules();
}

PlayerBehaviorControl::structTrigger PlayerBehaviorControl::currentRow() const {
  const gf::Animator* anim = CurAnimator.get();
  if (!anim) return {};
  const gf::AnimatorStateInfo playing = anim->currentState(0);
  // Of two rows naming the same state, the later one describes it.
  const structTrigger* found = nullptr;
  for (const structTrigger& row : Triggers)
    if (playing.isName(row.AnimationName)) found = &row;
  // An unlisted state gives the default row, whose behaviour is None, so any real request counts
  // as a change.
  return found ? *found : structTrigger{};
}

PlayerBehaviorControl::structTrigger PlayerBehaviorControl::nextRow() const {
  const PlayerBehaviorListener* listener = plrBehavior.get();
  if (!listener) return {};
  // Here the first matching row wins, unlike currentRow. A request for None ends in a row with
  // behaviour None either way, and applyRow ignores it.
  for (const structTrigger& row : Triggers)
    if (row.Behavior == listener->NextBehavior) return row;
  return {};
}

bool PlayerBehaviorControl::changeAllowed(const gf::AnimatorStateInfo& playing, bool& matched) {
  const float t = playing.normalizedTime;
  // The whole part counts finished loops, so t - n is the position inside the current loop.
  const float n = static_cast<float>(static_cast<int>(t));
  for (const std::string& name : BlockedAnimation) {
    if (!playing.isName(name)) continue;
    matched = true;
    // At t = 2.5 the block is set and stays, since 2.5 is below both 2.9 and 2.8. At t = 2.85 it
    // is set here but lifted again below, because 2.85 > 2.8, so the change passes.
    if (t < n + kBlockUntil) {
      ChangeBehaviorBlock = true;
      NameAnimationBlocking = name;
      break;
    }
    ChangeBehaviorBlock = false;
  }
  if (!ChangeBehaviorBlock) return true;
  // Leaving the blocked animation with a block set holds one frame more.
  if (playing.isName(NameAnimationBlocking) && t > n + kReleaseAfter) {
    ChangeBehaviorBlock = false;
    return true;
  }
  // Also reached when a new state is playing while the old block is still set; SetNewBehavior
  // clears it after this frame if the new state is not a blocked one.
  return false;
}

void PlayerBehaviorControl::SetNewBehavior() {
  gf::Animator* anim = CurAnimator.get();
  PlayerBehaviorListener* listener = plrBehavior.get();
  if (!anim || !listener) return;  // reported at start
  const structTrigger cur = currentRow();
  const structTrigger next = nextRow();
  bool matched = false;
  if (BlockedAnimation.empty() || changeAllowed(anim->currentState(0), matched)) applyRow(cur, next);
  // Must follow the check above: clearing the block first would lose the extra frame of holding.
  if (BlockedAnimation.empty() || !matched) ChangeBehaviorBlock = false;
}

// The caller has checked the animator and the listener; both are dereferenced here without a test.
void PlayerBehaviorControl::applyRow(const structTrigger& cur, const structTrigger& next) {
  gf::Animator& anim = *CurAnimator.get();
  PlayerBehaviorListener& listener = *plrBehavior.get();
  // The comparison is with the playing state's row, not with CurrentBehavior, so a trigger may be
  // set again on later frames until the animator reaches the new state. A current Hide refuses
  // every change until CurrentBehavior is set to something else, as the listener's timer does.
  if (next.Behavior == PlayerBehavior::None || next.Behavior == cur.Behavior ||
      listener.CurrentBehavior == PlayerBehavior::Hide)
    return;
  const bool blocking = !BlockedAnimation.empty();
  const ApplyLines& lines = blocking ? kBlockingLines : kPlainLines;
  if (!blocking || cur.TriggerName != kNoTrigger) {
    // The empty row's "None" is no trigger of any controller; resetting it
    // would change nothing and only report the missing parameter.
    if (cur.TriggerName != kNoTrigger || anim.hasParameter(cur.TriggerName))
      anim.resetTrigger(cur.TriggerName);
    gf::Log::info(lines.reset + cur.TriggerName);
  }
  // Written before the ammunition is looked at, so the listener sees the requested behaviour even
  // when the gun is empty and the rest pose is shown.
  listener.CurrentBehavior = next.Behavior;
  if (!next.enableAmmo) {
    anim.setTrigger(next.TriggerName);
    gf::Log::info(lines.plain + next.TriggerName);
    return;
  }
  const WeaponAmmo* ammo = Ammo.get();
  if (!ammo) return;  // reported at start
  // A negative count matches neither branch and sets no trigger.
  if (ammo->bulletCount > 0) {
    anim.setTrigger(next.TriggerName);
    gf::Log::info(lines.loaded + next.TriggerName);
  } else if (ammo->bulletCount == 0) {
    anim.setTrigger(kEmptyGunTrigger);
    gf::Log::info(std::string(lines.empty) + kEmptyGunTrigger);
  }
}

void PlayerBehaviorControl::stopRules() {
  gf::Animator* anim = CurAnimator.get();
  PlayerBehaviorListener* listener = plrBehavior.get();
  const WeaponAmmo* ammo = Ammo.get();
  if (!anim || !listener || !ammo) return;  // reported at start
  const structTrigger cur = currentRow();
  // With the last bullet gone, a shot trigger still pending would play another shot, so both are
  // cleared.
  if (cur.enableAmmo && anim->currentState(0).isName(cur.AnimationName) && ammo->bulletCount == 0) {
    anim->resetTrigger("Shot");
    anim->resetTrigger("AimingShot");
    listener->CurrentBehavior = PlayerBehavior::Idle;
  }
  // A reload state ends once the gun is full, for example at 30 of 30; clearing the trigger keeps
  // a pending reload from starting again.
  if (cur.chargingLimit && ammo->maximalBulletGun == ammo->bulletCount) {
    anim->resetTrigger("Recharge");
    listener->CurrentBehavior = PlayerBehavior::Idle;
  }
}

}  // namespace gf::game
