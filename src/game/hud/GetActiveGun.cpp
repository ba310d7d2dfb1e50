/*
 * Turns taps on the level's gun buttons into work for the gun in hand, the weapon switcher, the
 * stored counts and the pause panel. start() reads the owned shop slots, finds the listener and
 * the switcher, and a second later has RefreshGun() pick the gun and wire the buttons. Fire
 * follows the listener's decision, while gun changes go to the switcher as button names through
 * requestGun(). Grenade and first-aid counts live in the preference store, from which update()
 * rereads the labels while there is a gun in hand.
 */
#include "game/hud/GetActiveGun.h"

#include "game/common/WeaponAmmo.h"
#include "game/flow/WinLostPopup.h"
#include "game/hud/PlayerFirstAid.h"
#include "game/player/PlayerBehaviorControl.h"
#include "game/player/PlayerBehaviorListener.h"
#include "game/profile/ProfileKeys.h"
#include "game/weapons/ChangingGun.h"
#include "game/weapons/GunControlBehavior.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <string>

namespace gf::game {
namespace {

constexpr int kShopSlots = 6;
// The weapon entry of the grenade hands in the switcher.
constexpr const char* kGrenadeHandsButton = "5";
constexpr const char* kGrenadeHandsName = "Hands_Grenade";

void setText(const gf::Ref<gf::Text>& label, int value) {
  if (gf::Text* t = label.get()) t->text = std::to_string(value);
}

}  // namespace

void GetActiveGun::reflect(gf::ClassBuilder<GetActiveGun>& c) {
  c.field("ActiveGun", &GetActiveGun::ActiveGun)
      .field("FireButton", &GetActiveGun::FireButton)
      .field("ChangeGunButton", &GetActiveGun::ChangeGunButton)
      .field("ReloadButton", &GetActiveGun::ReloadButton)
      .field("BombButton", &GetActiveGun::BombButton)
      .field("HealthButton", &GetActiveGun::HealthButton)
      .field("AIMButton", &GetActiveGun::AIMButton)
      .field("PauseOpenButton", &GetActiveGun::PauseOpenButton)
      .field("PauseCloseButton", &GetActiveGun::PauseCloseButton)
      .field("BombText", &GetActiveGun::BombText)
      .field("HealthText", &GetActiveGun::HealthText)
      .field("PlayerBehaviorListener", &GetActiveGun::PlayerBehaviorListener)
      .field("ChangingGun", &GetActiveGun::ChangingGun)
      .field("unlockedGunIndex", &GetActiveGun::unlockedGunIndex)
      .field("CurrentGunIndex", &GetActiveGun::CurrentGunIndex)
      .field("oldSlectedGunIndex", &GetActiveGun::oldSlectedGunIndex)
      .field("isBombSelected", &GetActiveGun::isBombSelected)
      .field("_switch", &GetActiveGun::_switch)
      .field("gunButtonNames", &GetActiveGun::gunButtonNames)
      .property("lastGunRequest", [](GetActiveGun& g) { return gf::Value{g.lastGunRequest_}; })
      .op("RefreshGun", &GetActiveGun::RefreshGun)
      .op("GetGun", &GetActiveGun::GetGun)
      .op("_chCalled", &GetActiveGun::_chCalled)
      .op("_chChnageGunClick", &GetActiveGun::_chChnageGunClick)
      .op("_chReloadClick", &GetActiveGun::_chReloadClick)
      .op("_chBombClick", &GetActiveGun::_chBombClick)
      .op("_chHealthClick", &GetActiveGun::_chHealthClick)
      .op("_chAimClick", &GetActiveGun::_chAimClick)
      .op("_ChPauseClick", &GetActiveGun::_ChPauseClick)
      .op("_ChPauseClose", &GetActiveGun::_ChPauseClose);
}

void GetActiveGun::start() {
  readOwnedSlots();
  // The members bear the names of their types and hide them in here, hence the game:: in front of
  // the type.
  PlayerBehaviorListener = world().findObjectOfType<game::PlayerBehaviorListener>();
  ChangingGun = world().findObjectOfType<game::ChangingGun>();
  if (!PlayerBehaviorListener) reportOnce("no PlayerBehaviorListener in the scene; fire and aim do nothing");
  if (!ChangingGun) reportOnce("no ChangingGun in the scene; the gun and grenade buttons switch nothing");
  // Needs both the slots read and the switcher found above; without a switcher it does nothing.
  lockSlotsNotOwned();
  // The gun models take their places during the first second of the level.
  invoke([this] { RefreshGun(); }, 1);
}

// A slot is owned only if its key exists and its text parses as a true flag; a missing key is
// passed over silently, an unreadable one is logged. Slots are added in rising order, so a
// position in the list is not a slot number: with slots 0, 2 and 4 owned, position 1 means slot 2.
void GetActiveGun::readOwnedSlots() {
  unlockedGunIndex.clear();
  const gf::PreferenceStore& store = gf::prefs();
  for (int slot = 0; slot < kShopSlots; ++slot) {
    const std::string key = keys::slotKey(keys::kIsBoughtPrefix, slot);
    if (!store.hasKey(key)) continue;
    bool bought = false;
    if (!gf::PreferenceStore::parseFlag(store.getString(key), bought)) {
      gf::Log::errorf("GetActiveGun: the stored \"{}\" is not a flag; slot {} counts as not owned", key,
                      slot);
      continue;
    }
    if (bought) unlockedGunIndex.push_back(slot);
  }
}

// A slot beyond the scene's list of names falls back to its own number, so slot 4 with only three
// names listed gives "4".
std::string GetActiveGun::buttonNameOfSlot(int slot) const {
  if (slot >= 0 && slot < static_cast<int>(gunButtonNames.size())) return gunButtonNames[slot];
  return std::to_string(slot);
}

// Rebuilds the switcher's locked names from nothing, so names locked earlier do not linger. With
// slots 0 and 2 owned, the names of slots 1, 3, 4 and 5 are locked.
void GetActiveGun::lockSlotsNotOwned() {
  game::ChangingGun* switcher = ChangingGun.get();
  if (!switcher) return;
  switcher->lockedButtonNames.clear();
  for (int slot = 0; slot < kShopSlots; ++slot) {
    bool owned = false;
    for (int s : unlockedGunIndex) owned = owned || s == slot;
    if (!owned) switcher->lockedButtonNames.insert(buttonNameOfSlot(slot));
  }
}

// The first active child settles the answer: if it has no GunControlBehavior the result is empty,
// and later children are not tried.
gf::Ref<GunControlBehavior> GetActiveGun::GetGun() {
  for (gf::GameObject* child : gameObject().children())
    if (child->activeSelf()) return child->getComponent<GunControlBehavior>();
  return nullptr;
}

void GetActiveGun::attach(const gf::Ref<gf::Button>& button, void (GetActiveGun::*operation)(),
                          bool forTheLivingOnly) {
  // A button the scene leaves empty is routed through another control.
  gf::Button* b = button.get();
  if (!b) return;
  // The listener keeps a Ref instead of a bare this, so a tap that comes after the panel is gone
  // finds null and stops.
  gf::Ref<GetActiveGun> self(this);
  b->addListener([self, operation, forTheLivingOnly] {
    GetActiveGun* panel = self.get();
    if (!panel) return;
    // The keys stop with the player's death; the buttons do too.
    const game::PlayerBehaviorListener* listener = panel->PlayerBehaviorListener.get();
    // With no listener in the scene there is nothing to say the player is dead, so the tap goes
    // through.
    if (forTheLivingOnly && listener && !listener->alive()) return;
    (panel->*operation)();
  });
}

// Adds listeners without removing earlier ones, so it is meant to run once per panel; start()
// schedules that one run.
void GetActiveGun::RefreshGun() {
  ActiveGun = GetGun();
  attach(FireButton, &GetActiveGun::_chCalled);
  attach(ChangeGunButton, &GetActiveGun::_chChnageGunClick);
  attach(ReloadButton, &GetActiveGun::_chReloadClick);
  attach(BombButton, &GetActiveGun::_chBombClick);
  attach(HealthButton, &GetActiveGun::_chHealthClick);
  attach(AIMButton, &GetActiveGun::_chAimClick);
  // The pause buttons pass false because they must still answer after the player's death.
  attach(PauseOpenButton, &GetActiveGun::_ChPauseClick, false);
  attach(PauseCloseButton, &GetActiveGun::_ChPauseClose, false);
}

void GetActiveGun::update() {
  GunControlBehavior* gun = ActiveGun.get();
  if (!gun) return;
  // A count of zero keeps the button usable, since a tap on an empty gun can still be answered
  // with a reload; only a negative count disables it.
  if (gf::Button* fire = FireButton.get())
    if (auto* ammo = gun->getComponent<WeaponAmmo>()) fire->interactable = ammo->bulletCount >= 0;
  refreshCounts();
}

void GetActiveGun::refreshCounts() {
  setText(BombText, gf::prefs().getInt(keys::kBombPower));
  setText(HealthText, gf::prefs().getInt(keys::kFirstAidKit));
}

// Uses the listener without a null test, so a caller must check PlayerBehaviorListener first, as
// _chCalled() does.
PlayerBehavior GetActiveGun::askFireDecision() {
  game::PlayerBehaviorListener* listener = PlayerBehaviorListener.get();
  // The listener records each answer; the record is what is acted on, so the
  // decision shown and the decision taken never differ.
  listener->_CheckShoot();
  return listener->_ChPlayerBehaviour;
}

// A missing gun, control or animator all end in null and a report; callers then skip their
// trigger.
gf::Animator* GetActiveGun::activeGunAnimator() {
  GunControlBehavior* gun = ActiveGun.get();
  auto* control = gun ? gun->getComponent<PlayerBehaviorControl>() : nullptr;
  gf::Animator* animator = control ? control->CurAnimator.get() : nullptr;
  if (!animator)
    reportOnce("the gun in hand has no PlayerBehaviorControl with an animator; its triggers are not set");
  return animator;
}

void GetActiveGun::_chCalled() {
  GunControlBehavior* gun = ActiveGun.get();
  if (!gun) return;
  if (!PlayerBehaviorListener) {
    reportOnce("no PlayerBehaviorListener to decide the shot");
    return;
  }
  // Asked afresh for each comparison, as the listener logs each answer.
  if (askFireDecision() == PlayerBehavior::AimingShot || askFireDecision() == PlayerBehavior::Shot) {
    gf::Log::info("player click on fire....");
    // The grenade hands are known by their object name. Other guns fire themselves and leave the
    // grenade stock alone.
    if (gun->gameObject().name != kGrenadeHandsName) {
      gun->_Ch_FireClick();
      return;
    }
    auto& store = gf::prefs();
    // An empty stock ends the tap before anything is spent or animated, so the stored count cannot
    // drop below zero here.
    if (store.getInt(keys::kBombPower) <= 0) return;
    store.setInt(keys::kBombPower, store.getInt(keys::kBombPower) - 1);
    if (gf::Animator* animator = activeGunAnimator()) animator->setTrigger("Throw");
  } else if (askFireDecision() == PlayerBehavior::Recharge) {
    gf::Log::info("bullets are empty in Gun....Reload called");
    if (gf::Animator* animator = activeGunAnimator()) animator->setTrigger("Recharge");
  }
}

void GetActiveGun::requestGun(const std::string& buttonName) {
  // Recorded before the switcher is looked up, so lastGunRequest() also tells of requests that no
  // switcher took.
  lastGunRequest_ = buttonName;
  if (game::ChangingGun* switcher = ChangingGun.get())
    switcher->ChangeGunManually(buttonName);
  else
    reportOnce("no ChangingGun to switch to weapon \"" + buttonName + "\"");
}

void GetActiveGun::requestSlotAt(int position) {
  // The position counts within the owned slots. With none owned, even position 0 is out of range
  // and ends here with a report.
  if (position < 0 || position >= static_cast<int>(unlockedGunIndex.size())) {
    reportOnce("no owned gun slot at position " + std::to_string(position) + "; nothing to switch to");
    return;
  }
  requestGun(buttonNameOfSlot(unlockedGunIndex[position]));
}

void GetActiveGun::_chChnageGunClick() {
  // With the grenade hands out, this button acts as the bomb button, whose way back leads to the
  // gun at CurrentGunIndex.
  if (GunControlBehavior* gun = ActiveGun.get(); gun && gun->gameObject().name == kGrenadeHandsName) {
    _chBombClick();
    return;
  }
  CurrentGunIndex += 1;
  const int count = static_cast<int>(unlockedGunIndex.size());
  gf::Log::info("count - 1  ::: " + std::to_string(count));
  // Wraps round after the last owned slot: with three owned, position 2 steps to 3 and becomes 0.
  if (CurrentGunIndex >= count) CurrentGunIndex = 0;
  gf::Log::info("current index gun : " + std::to_string(CurrentGunIndex));
  requestSlotAt(CurrentGunIndex);
}

// Works as a toggle on isBombSelected: one click asks for the grenade hands, the next asks for the
// gun at CurrentGunIndex again.
void GetActiveGun::_chBombClick() {
  if (isBombSelected) {
    isBombSelected = false;
    // A remembered position that no longer fits the owned list sends the player back to the first
    // owned slot.
    if (oldSlectedGunIndex >= static_cast<int>(unlockedGunIndex.size())) {
      CurrentGunIndex = 0;
      oldSlectedGunIndex = 0;
    }
    requestSlotAt(CurrentGunIndex);
    return;
  }
  // Raised before the stock test: the click after an empty-stock popup
  // takes the way back.
  isBombSelected = true;
  if (gf::prefs().getInt(keys::kBombPower) <= 0) {
    if (WinLostPopup* p = popup()) p->OpenBombPopup();
    return;
  }
  oldSlectedGunIndex = CurrentGunIndex;
  requestGun(kGrenadeHandsButton);
}

// Only sets the animator's trigger; no ammunition is counted here.
void GetActiveGun::_chReloadClick() {
  if (!ActiveGun) return;
  if (gf::Animator* animator = activeGunAnimator()) animator->setTrigger("Recharge");
}

void GetActiveGun::_chHealthClick() {
  auto& store = gf::prefs();
  if (store.getInt(keys::kFirstAidKit) <= 0) {
    if (WinLostPopup* p = popup()) p->OpenHealthPopup();
    return;
  }
  const PlayerHealthModels player = playerHealthModels(world());
  // Tested before the kit is taken from the store, so a scene without player health costs the
  // player nothing.
  if (!player.any()) {
    reportOnce("no player Health or HealthManager in the scene; no first-aid kit used");
    return;
  }
  store.setInt(keys::kFirstAidKit, store.getInt(keys::kFirstAidKit) - 1);
  healToFull(player);
}

void GetActiveGun::_chAimClick() {
  // Each tap flips the state: from the initial false, the first tap sets Aiming and the second
  // None. It flips even when no listener is there to be told.
  _switch = !_switch;
  gf::Log::info(std::string("_switch ::: ") + (_switch ? "True" : "False"));
  if (game::PlayerBehaviorListener* listener = PlayerBehaviorListener.get())
    listener->PlayerAction = _switch ? PlayerBehavior::Aiming : PlayerBehavior::None;
  else
    reportOnce("no PlayerBehaviorListener to aim with");
}

WinLostPopup* GetActiveGun::popup() {
  auto* p = world().findObjectOfType<WinLostPopup>(true);
  if (!p) reportOnce("no WinLostPopup in the scene; its panels do not open");
  return p;
}

void GetActiveGun::_ChPauseClick() {
  WinLostPopup* p = popup();
  gf::GameObject* panel = p ? p->pausePopup.get() : nullptr;
  if (!panel) {
    // Stopping the game without a panel to resume from would leave it stuck.
    if (p) reportOnce("the WinLostPopup has no pausePopup; the game is not paused");
    return;
  }
  panel->setActive(true);
  world().time().timeScale = 0;
}

void GetActiveGun::_ChPauseClose() {
  // Time is set running before the panel is looked up, so the game resumes even if the popup or
  // its panel cannot be found.
  world().time().timeScale = 1;
  WinLostPopup* p = popup();
  if (gf::GameObject* panel = p ? p->pausePopup.get() : nullptr) panel->setActive(false);
}

}  // namespace gf::game
