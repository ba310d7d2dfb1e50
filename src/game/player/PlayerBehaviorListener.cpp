/*
 * Decides which behaviour the arms should show next and what a fire click means. Each physics step
 * of a living player classifies the movement from speed and buttons, then merges it with
 * PlayerAction into NextBehavior, unless a Hide or Get is being timed. PlayerAction comes from
 * ShootListener, which uses up the click flags and reads the ammunition; fixedUpdate does not call
 * it. CurrentBehavior is also written by the weapon's control, and here only when a Hide or Get
 * has run its time.
 */
#include "game/player/PlayerBehaviorListener.h"

#include "game/common/WeaponAmmo.h"
#include "game/enemies/Health.h"
#include "game/enemies/HealthManager.h"
#include "platform/character/FirstPersonController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/input/InputService.h"

namespace gf::game {
namespace {

constexpr const char* kFireShot = "Fire Shot called...";
constexpr const char* kFireRecharge = "Fire Recharge called...";
constexpr const char* kFireAimingShot = "Fire AimingShot called...";
constexpr const char* kFireNone = "Fire None called...";

// The squared speed above which holding "Run" counts as running (1 m/s).
constexpr float kRunSpeedSquared = 1.0f;

// Only these two are held for WaitingTimer; other behaviours can be replaced at the next step.
bool isSwitchBehavior(PlayerBehavior b) {
  return b == PlayerBehavior::Hide || b == PlayerBehavior::Get;
}

}  // namespace

void PlayerBehaviorListener::reflect(gf::ClassBuilder<PlayerBehaviorListener>& c) {
  c.field("PlayerAction", &PlayerBehaviorListener::PlayerAction)
      .field("MovementState", &PlayerBehaviorListener::MovementState)
      .field("PlayerPosition", &PlayerBehaviorListener::PlayerPosition)
      .field("CurrentBehavior", &PlayerBehaviorListener::CurrentBehavior)
      .field("NextBehavior", &PlayerBehaviorListener::NextBehavior)
      .field("WaitingTimer", &PlayerBehaviorListener::WaitingTimer)
      .field("Ammo", &PlayerBehaviorListener::Ammo)
      .field("FireClick", &PlayerBehaviorListener::FireClick)
      .field("ReloadButtonClick", &PlayerBehaviorListener::ReloadButtonClick)
      .field("SitDownButtonClick", &PlayerBehaviorListener::SitDownButtonClick)
      .field("_ChPlayerBehaviour", &PlayerBehaviorListener::_ChPlayerBehaviour)
      .property("Timer", [](PlayerBehaviorListener& l) { return gf::Value{l.Timer}; })
      .property("alive", [](PlayerBehaviorListener& l) { return gf::Value{l.alive()}; })
      .op("_CheckShoot", &PlayerBehaviorListener::_CheckShoot)
      .op("ShootListener", &PlayerBehaviorListener::ShootListener);
}

void PlayerBehaviorListener::start() {
  rgdbFPC = getComponent<gf::FirstPersonController>();
  playerHealth = getComponent<Health>();
  playerHealthManager_ = getComponent<HealthManager>();
  if (!playerHealth) reportOnce("no Health on the player; only the HealthManager can end its updates");
  // Gives MovementState a value before the first physics step, for callers that ask about aiming
  // early.
  classifyMovement();
}

bool PlayerBehaviorListener::alive() const {
  // Others ask before this component has started (the switcher, the HUD).
  const Health* health = hasStarted() ? playerHealth.get() : getComponent<Health>();
  const HealthManager* body = hasStarted() ? playerHealthManager_.get() : getComponent<HealthManager>();
  // A missing Health passes this test, so a player with neither model counts as alive.
  if (health && health->health <= 0) return false;
  // Wave zombies strike only the float health.
  return !(body && body->IsDead());
}

// Null is accepted: the fire rules then decide nothing until a gun is set.
void PlayerBehaviorListener::SetAmmo(WeaponAmmo* newAmmo) {
  Ammo = newAmmo;
}

// Reads the last classification, not the button, so a player who runs with the aim button held is
// not aiming.
bool PlayerBehaviorListener::aiming() const {
  return MovementState == PlayerBehavior::Aiming || MovementState == PlayerBehavior::AimingWalk;
}

void PlayerBehaviorListener::classifyMovement() {
  const gf::FirstPersonController* body = rgdbFPC.get();
  if (!body) {
    reportOnce("no FirstPersonController on the player; the movement is not classified");
    return;
  }
  const gf::InputService* input = world().service<gf::InputService>();
  const bool run = input && input->getButton("Run");
  const bool aim = input && input->getButton("Aiming");
  const float s = body->speedCur;
  // The order matters: Run is tested first and beats the aim button. With Run held and speedCur at
  // 0.25 the first test fails, giving AimingWalk with aim and Walk without. A missing input
  // service counts as no button held.
  if (run && s > kRunSpeedSquared)
    MovementState = PlayerBehavior::Run;
  else if (s == 0 && aim)
    MovementState = PlayerBehavior::Aiming;
  else if (s > 0 && aim)
    MovementState = PlayerBehavior::AimingWalk;
  else if (s > 0)
    MovementState = PlayerBehavior::Walk;
  else if (s == 0)
    MovementState = PlayerBehavior::Idle;
}

bool PlayerBehaviorListener::holdSwitchBehavior(float step) {
  // Each Hide and each Get gets the full wait. The arms' control often ends a
  // draw early, and the next switch may start before a physics step has seen
  // the arms at rest: the count restarts whenever the switch behaviour is new.
  const PlayerBehavior timed = isSwitchBehavior(CurrentBehavior) ? CurrentBehavior : PlayerBehavior::None;
  // A Hide followed directly by a Get changes the timed value, so the Get starts from zero instead
  // of inheriting the Hide's count.
  if (timed != timedBehavior_) {
    timedBehavior_ = timed;
    Timer = 0;
  }
  if (timed == PlayerBehavior::None) return false;
  Timer += step;
  // With a wait of 1 and a step of 0.02 this takes about fifty steps. The step that ends the wait
  // still returns true, so NextBehavior is first recomputed on the following step.
  if (Timer >= WaitingTimer) {
    Timer = 0;
    CurrentBehavior = PlayerBehavior::Idle;
  }
  return true;
}

void PlayerBehaviorListener::fixedUpdate() {
  // A dead player's MovementState and NextBehavior keep their last values.
  if (!alive()) return;
  classifyMovement();
  // Must come after the classification, so MovementState stays current during a switch while
  // NextBehavior is left alone.
  if (holdSwitchBehavior(world().time().fixedDeltaTime)) return;
  // The switcher asks for Hide every frame until the swap; leave it be.
  if (NextBehavior == PlayerBehavior::Hide) return;
  // Running overrides any action; an action overrides walking and standing.
  const bool movementWins = MovementState == PlayerBehavior::Run || PlayerAction == PlayerBehavior::None;
  // Walk with a Shot requested gives Shot, Run with a Shot gives Run, and Walk with no action
  // gives Walk.
  NextBehavior = movementWins ? MovementState : PlayerAction;
}

bool PlayerBehaviorListener::readAmmo(AmmoView& out) {
  const WeaponAmmo* ammo = Ammo.get();
  // On failure `out` is left untouched, so callers must test the result first.
  if (!ammo) {
    reportOnce("no Ammo (the gun in hand's WeaponAmmo); the fire button does nothing");
    return false;
  }
  out = {ammo->Unlimited, ammo->bulletCount, ammo->Magazine};
  return true;
}

// Only answers: it changes neither PlayerAction nor the click flags. None means there is no gun or
// no rule matched, such as 0 bullets and 0 magazines.
PlayerBehavior PlayerBehaviorListener::_CheckShoot() {
  PlayerBehavior r = PlayerBehavior::None;
  AmmoView a{};
  if (readAmmo(a)) {
    const bool aim = aiming();
    const bool loaded = a.unlimited || a.bullets >= 1;
    // Later rules override earlier ones; each says what it decided.
    if (!aim && loaded) {
      r = PlayerBehavior::Shot;
      gf::Log::info(kFireShot);
    }
    if (!a.unlimited && a.bullets == 0 && a.magazines >= 1) {
      r = PlayerBehavior::Recharge;
      gf::Log::info(kFireRecharge);
    }
    if (aim && loaded) {
      r = PlayerBehavior::AimingShot;
      gf::Log::info(kFireAimingShot);
    }
    // Aiming with 0 bullets and 2 magazines matches this rule and the earlier reload rule, so
    // Recharge is logged twice. A negative count reloads only through this one.
    if (aim && !a.unlimited && a.bullets <= 0 && a.magazines >= 1) {
      r = PlayerBehavior::Recharge;
      gf::Log::info(kFireRecharge);
    }
  }
  // Stored even when None, so an earlier decision does not linger.
  _ChPlayerBehaviour = r;
  return r;
}

// Uses the conditions of _CheckShoot, but the first match wins and goes straight into
// PlayerAction. False means no rule matched and PlayerAction is unchanged.
bool PlayerBehaviorListener::decideFireClick(const AmmoView& a, bool aim) {
  const bool loaded = a.unlimited || a.bullets >= 1;
  if (!aim && loaded) {
    PlayerAction = PlayerBehavior::Shot;
    gf::Log::info(kFireShot);
  } else if (!a.unlimited && a.bullets == 0 && a.magazines >= 1) {
    PlayerAction = PlayerBehavior::Recharge;
    gf::Log::info(kFireRecharge);
  } else if (aim && loaded) {
    PlayerAction = PlayerBehavior::AimingShot;
    gf::Log::info(kFireAimingShot);
  } else if (aim && !a.unlimited && a.bullets <= 0 && a.magazines >= 1) {
    PlayerAction = PlayerBehavior::Recharge;
    gf::Log::info(kFireRecharge);
  } else {
    return false;
  }
  return true;
}

void PlayerBehaviorListener::ShootListener() {
  AmmoView a{};
  if (readAmmo(a)) {
    const PlayerBehavior previous = PlayerAction;
    // Without a click, or with one that decides nothing, the action falls back to None unless the
    // last shot emptied the gun.
    if (!(FireClick && decideFireClick(a, aiming()))) {
      // Requiring a previous shot keeps an empty gun from reloading by itself. After the last
      // bullet, Shot with 0 bullets and 2 magazines becomes Recharge; the next call without a
      // click finds Recharge as the previous action and sets None.
      const bool firedDry = !a.unlimited && a.bullets == 0 &&
                            (previous == PlayerBehavior::Shot || previous == PlayerBehavior::AimingShot);
      if (firedDry && a.magazines >= 1) {
        PlayerAction = PlayerBehavior::Recharge;
        gf::Log::info(kFireRecharge);
      } else if (firedDry) {
        PlayerAction = PlayerBehavior::None;
        gf::Log::info(kFireNone);
      } else {
        PlayerAction = PlayerBehavior::None;
      }
    }
  }
  const bool sit = SitDownButtonClick;
  // Cleared even without a gun, so a click made then does not fire later. The sit flag has to be
  // read before this.
  FireClick = ReloadButtonClick = SitDownButtonClick = false;
  PlayerPosition = sit ? PlayerBehavior::Sit : PlayerBehavior::Stand;
}

}  // namespace gf::game
