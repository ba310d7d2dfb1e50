#include "game/hud/CombatInput.h"

#include "game/common/WeaponAmmo.h"
#include "game/hud/Buttons_Controller.h"
#include "game/hud/GetActiveGun.h"
#include "game/player/PlayerBehaviorControl.h"
#include "game/player/PlayerBehaviorListener.h"
#include "game/weapons/ChangingGun.h"
#include "game/weapons/FireRate.h"
#include "game/weapons/GunControlBehavior.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/input/InputService.h"
#include "platform/ui/Button.h"

namespace gf::game {
namespace {

constexpr const char* kGrenadeHandsName = "Hands_Grenade";
constexpr const char* kReloadTrigger = "Recharge";
// Game time is a sum of frame times; a shot due at the very frame it falls
// on must not slip to the next one by a rounding error.
constexpr double kTimeSlack = 1e-4;

bool isShot(PlayerBehavior b) {
  return b == PlayerBehavior::Shot || b == PlayerBehavior::AimingShot;
}

// Full, or nothing left to load.
bool reloadDone(const WeaponAmmo& ammo) {
  return ammo.bulletCount >= ammo.maximalBulletGun || ammo.Magazine <= 0 || ammo.magazineEmpty;
}

// The animation state by which the gun's control recognises its reload.
std::string reloadStateOf(const PlayerBehaviorControl& control) {
  for (const auto& row : control.Triggers)
    if (row.Behavior == PlayerBehavior::Recharge) return row.AnimationName;
  return kReloadTrigger;
}

}  // namespace

void CombatInput::reflect(gf::ClassBuilder<CombatInput>& c) {
  c.field("knifeButtonName", &CombatInput::knifeButtonName)
      .field("shotsRequested", &CombatInput::shotsRequested)
      .field("holdingShellReload", &CombatInput::holdingShellReload);
}

GetActiveGun* CombatInput::panel() {
  if (!panel_) panel_ = world().findObjectOfType<GetActiveGun>(true);
  if (!panel_) reportOnce("no GetActiveGun in the scene; the combat controls do nothing");
  return panel_.get();
}

void CombatInput::update() {
  gf::InputService* input = world().service<gf::InputService>();
  if (!input) {
    reportOnce("the world has no input service");
    return;
  }
  if (handleBackKey(*input)) return;
  if (world().time().timeScale <= 0) return;
  GetActiveGun* gunPanel = panel();
  PlayerBehaviorListener* listener = gunPanel ? gunPanel->PlayerBehaviorListener.get() : nullptr;
  if (!listener || !listener->alive()) return;

  const bool reloadStarted = handlePresses(*input, *gunPanel);
  // A press may have opened a shop, which stops the game.
  if (world().time().timeScale <= 0) return;
  const PlayerBehavior decision = fire(*input, *gunPanel, *listener);
  keepShellReload(*gunPanel, *listener, reloadStarted || decision == PlayerBehavior::Recharge,
                  isShot(decision));
}

bool CombatInput::handleBackKey(gf::InputService& input) {
  if (!input.backPressed()) return false;
  Buttons_Controller* hud = Buttons_Controller::instance.get();
  if (!hud) {
    reportOnce("no Buttons_Controller.instance; the back key pauses nothing");
    return true;
  }
  gf::GameObject* pausePanel = hud->Pause_Gameobject.get();
  if (pausePanel && pausePanel->activeSelf()) hud->pause____Resume();
  // While a shop holds the game, pausing over it would let resume restart
  // the game with the shop still open.
  else if (world().time().timeScale > 0)
    hud->__________pause();
  return true;
}

bool CombatInput::handlePresses(gf::InputService& input, GetActiveGun& gunPanel) {
  bool reloadStarted = false;
  if (input.getButtonDown("Reload")) {
    gunPanel._chReloadClick();
    reloadStarted = true;
  }
  if (input.getButtonDown("SwitchWeapon")) gunPanel._chChnageGunClick();
  if (input.getButtonDown("Grenade")) gunPanel._chBombClick();
  if (input.getButtonDown("Knife")) gunPanel.requestGun(knifeButtonName);
  if (input.getButtonDown("Bomb")) callHud(&Buttons_Controller::____Bomb_Click);
  // The key does what the level's FIRST AID button does.
  if (input.getButtonDown("FirstAid")) {
    if (gunPanel.HealthButton)
      gunPanel._chHealthClick();
    else
      callHud(&Buttons_Controller::____First_AID_Kit_Click);
  }
  return reloadStarted;
}

void CombatInput::callHud(void (Buttons_Controller::*operation)()) {
  if (Buttons_Controller* hud = Buttons_Controller::instance.get())
    (hud->*operation)();
  else
    reportOnce("no Buttons_Controller.instance; the bomb and first-aid controls do nothing");
}

CombatInput::Cadence CombatInput::cadenceOf(GunControlBehavior& gun) {
  if (const auto* rate = gun.getComponent<FireRate>()) return {rate->automatic, rate->secondsBetweenShots};
  reportOnce("'" + gun.gameObject().path() + "' has no FireRate; it fires semi-automatic, one shot per " +
             std::to_string(FireRate::kDefaultSecondsBetweenShots) + " s");
  return {FireRate::kDefaultAutomatic, FireRate::kDefaultSecondsBetweenShots};
}

PlayerBehavior CombatInput::fire(gf::InputService& input, GetActiveGun& gunPanel,
                                 PlayerBehaviorListener& listener) {
  GunControlBehavior* gun = gunPanel.ActiveGun.get();
  const bool pressed = input.getButtonDown("Fire");
  if (!gun || !(pressed || input.getButton("Fire"))) return PlayerBehavior::None;
  // The gun is being put away: a held trigger must not keep it in the hand
  // (each recoil would cut its Hide) nor fire a gun that is leaving.
  if (const ChangingGun* switcher = gunPanel.ChangingGun.get(); switcher && switcher->changeAnimation)
    return PlayerBehavior::None;
  const Cadence cadence = cadenceOf(*gun);
  const bool wanted = cadence.automatic || pressed;
  const double now = world().time().time;
  if (!wanted || now + kTimeSlack < nextShotAt_) return PlayerBehavior::None;
  nextShotAt_ = now + cadence.secondsBetweenShots;
  ++shotsRequested;

  gf::Ref<GunControlBehavior> firing(gun);
  gunPanel._chCalled();
  const PlayerBehavior decision = listener._ChPlayerBehaviour;
  if (GunControlBehavior* still = firing.get(); still && isShot(decision)) followShot(*still, decision);
  return decision;
}

void CombatInput::followShot(GunControlBehavior& gun, PlayerBehavior decision) {
  // The grenade hands throw through their own trigger.
  if (gun.gameObject().name == kGrenadeHandsName) return;
  auto* control = gun.getComponent<PlayerBehaviorControl>();
  if (gf::Animator* arms = control ? control->CurAnimator.get() : nullptr)
    arms->setTrigger(decision == PlayerBehavior::Shot ? "Shot" : "AimingShot");
  else
    reportOnce("'" + gun.gameObject().path() + "' has no PlayerBehaviorControl animator; no recoil");
  const auto* rate = gun.getComponent<FireRate>();
  if (!rate || rate->secondActionOnShot) gun._Ch_SecondAction();
}

bool CombatInput::entersReload(GunControlBehavior* gun) {
  if (gun != watchedGun_.get()) {
    watchedGun_ = gun;
    watchedInReload_ = false;
  }
  auto* control = gun ? gun->getComponent<PlayerBehaviorControl>() : nullptr;
  gf::Animator* arms = control ? control->CurAnimator.get() : nullptr;
  const bool inReload = arms && arms->currentState().isName(reloadStateOf(*control));
  const bool entered = inReload && !watchedInReload_;
  watchedInReload_ = inReload;
  return entered;
}

// The shotgun's reload animation loops once per shell, and the listener
// would turn the arms back to standing after the first loop: while the
// reload runs, its action is held at Recharge, so every loop loads a shell
// until the gun is full, the spare shells run out or the player fires.
void CombatInput::keepShellReload(GetActiveGun& gunPanel, PlayerBehaviorListener& listener,
                                  bool reloadStarted, bool shotFired) {
  GunControlBehavior* gun = gunPanel.ActiveGun.get();
  auto* ammo = gun ? gun->getComponent<WeaponAmmo>() : nullptr;
  // Reloads started by the on-screen button are seen as the arms enter the
  // reload animation.
  const bool reloadBegins = entersReload(gun) || reloadStarted;
  if (holdingShellReload) {
    if (gun == reloadingGun_.get() && ammo && !reloadDone(*ammo) && !shotFired) {
      listener.PlayerAction = PlayerBehavior::Recharge;
      return;
    }
    endShellReload(gunPanel, listener);
  }
  if (!reloadBegins || shotFired || !ammo || !ammo->OneBullet || reloadDone(*ammo)) return;
  holdingShellReload = true;
  reloadingGun_ = gun;
  listener.PlayerAction = PlayerBehavior::Recharge;
}

void CombatInput::endShellReload(GetActiveGun& gunPanel, PlayerBehaviorListener& listener) {
  holdingShellReload = false;
  reloadingGun_.reset();
  // Back to what the aim toggle asked for.
  listener.PlayerAction = gunPanel._switch ? PlayerBehavior::Aiming : PlayerBehavior::None;
}

}  // namespace gf::game
