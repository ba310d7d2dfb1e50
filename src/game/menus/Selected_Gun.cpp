/*
 * Runs the gun shop: it shows one gun slot at a time, sells guns for coins and equips owned ones.
 * The shared state is the preference store, where each slot has a bought flag, an active flag and
 * a purchase mark, from which tiles and buttons are redrawn. Viewing a slot goes through
 * _SelectedGunItem, buying through OpenConformation and Conformation_YES, and equipping through
 * EquipButtonClick; both of the latter write their flags through _UnlockGun. currentSelectedGun is
 * the slot being viewed and must be set before a redraw or a purchase, since both read it.
 */
#include "game/menus/Selected_Gun.h"

#include "game/flow/PanelAnimation.h"
#include "game/menus/Button_Controllers.h"
#include "game/menus/GunStatDisplay.h"
#include "game/profile/ProfileKeys.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Text.h"

#include <charconv>
#include <string>

namespace gf::game {
namespace {

// These four are positions in a tile's child list, so the children of every tile in the scene must
// keep this order: frame, lock, equipped mark, owned mark.
constexpr int kHighlight = 0;
constexpr int kLock = 1;
constexpr int kEquippedMark = 2;
constexpr int kOwnedMark = 3;

// A gun flag of a slot: false when absent or not a flag.
bool flag(const char* prefix, int slot) {
  const std::string key = keys::slotKey(prefix, slot);
  const PreferenceStore& store = prefs();
  if (!store.hasKey(key)) return false;
  bool value = false;
  // An unreadable value counts as false, so a damaged entry leaves a gun locked or unequipped
  // instead of granting it.
  if (!PreferenceStore::parseFlag(store.getString(key), value)) {
    Log::errorf("Selected_Gun: the stored \"{}\" is not a flag; it counts as false", key);
    return false;
  }
  return value;
}

// Tells a slot that was never written from one stored as false, a difference that flag() hides.
bool present(const char* prefix, int slot) {
  return prefs().hasKey(keys::slotKey(prefix, slot));
}

void show(gf::GameObject* g, bool shown) {
  if (g) g->setActive(shown);
}

void show(const gf::ObjRef& g, bool shown) {
  show(g.get(), shown);
}

void setText(const gf::Ref<gf::Text>& label, const std::string& text) {
  if (gf::Text* t = label.get()) t->text = text;
}

}  // namespace

// Lookups by string, such as callOperation, match these names, so renaming one here breaks such
// callers without any compile error.
void Selected_Gun::reflect(gf::ClassBuilder<Selected_Gun>& c) {
  c.staticRef("instance", &instance)
      .field("CURRENT_SELECTED_GUN", &Selected_Gun::CURRENT_SELECTED_GUN)
      .field("currentSelectedGun", &Selected_Gun::currentSelectedGun)
      .field("Selected_Gun_ref", &Selected_Gun::Selected_Gun_ref)
      .field("gunsObjects", &Selected_Gun::gunsObjects)
      .field("GunItems", &Selected_Gun::GunItems)
      .field("Gun_1", &Selected_Gun::Gun_1)
      .field("Gun_2", &Selected_Gun::Gun_2)
      .field("Gun_3", &Selected_Gun::Gun_3)
      .field("Gun_4", &Selected_Gun::Gun_4)
      .field("Gun_5", &Selected_Gun::Gun_5)
      .field("Gun_6", &Selected_Gun::Gun_6)
      .field("__Pistol", &Selected_Gun::__Pistol)
      .field("__ShotGun", &Selected_Gun::__ShotGun)
      .field("__SMG", &Selected_Gun::__SMG)
      .field("__AKM", &Selected_Gun::__AKM)
      .field("__SMG2", &Selected_Gun::__SMG2)
      .field("__AKM2", &Selected_Gun::__AKM2)
      .field("Gun_2_buy", &Selected_Gun::Gun_2_buy)
      .field("Gun_3_buy", &Selected_Gun::Gun_3_buy)
      .field("Gun_4_buy", &Selected_Gun::Gun_4_buy)
      .field("Gun_5_buy", &Selected_Gun::Gun_5_buy)
      .field("Gun_6_buy", &Selected_Gun::Gun_6_buy)
      .field("Conformation_PopUp", &Selected_Gun::Conformation_PopUp)
      .field("GunPrice", &Selected_Gun::GunPrice)
      .field("upgradePrice", &Selected_Gun::upgradePrice)
      .field("BuyButton", &Selected_Gun::BuyButton)
      .field("eqipeButton", &Selected_Gun::eqipeButton)
      .field("UpgradeButton", &Selected_Gun::UpgradeButton)
      .field("gunName", &Selected_Gun::gunName)
      .field("coinText", &Selected_Gun::coinText)
      .field("priceBlock", &Selected_Gun::priceBlock)
      .field("conformationText", &Selected_Gun::conformationText)
      .field("gunNames", &Selected_Gun::gunNames)
      .op("GetCurrentActiveGun", &Selected_Gun::GetCurrentActiveGun)
      .op("_CheckStatusGun", &Selected_Gun::_CheckStatusGun)
      .op("_HighLightGun", &Selected_Gun::_HighLightGun)
      .op("_SelectedGunItem", &Selected_Gun::_SelectedGunItem)
      .op("_Check", &Selected_Gun::_Check)
      .op("Unlock_Guns", &Selected_Gun::Unlock_Guns)
      .op("Set_Selected_Gun", &Selected_Gun::Set_Selected_Gun)
      .op("Selected_HighLighted", &Selected_Gun::Selected_HighLighted)
      .op("checkEqipeOrNot", &Selected_Gun::checkEqipeOrNot)
      .op("buyButtonClick", &Selected_Gun::buyButtonClick)
      .op("OpenConformation", &Selected_Gun::OpenConformation)
      .op("Conformation_YES", &Selected_Gun::Conformation_YES)
      .op("Conformation_No", &Selected_Gun::Conformation_No)
      .op("_UnlockGun", &Selected_Gun::_UnlockGun)
      .op("EquipButtonClick", &Selected_Gun::EquipButtonClick)
      .op("UpgradeButtonClick", &Selected_Gun::UpgradeButtonClick)
      .op("Check_Gun_Locked_UnLocked", &Selected_Gun::Check_Gun_Locked_UnLocked);
}

bool Selected_Gun::owned(int slot) {
  return flag(keys::kIsBoughtPrefix, slot);
}

bool Selected_Gun::equipped(int slot) {
  return flag(keys::kIsActivePrefix, slot);
}

// Slots count from 0 and index GunItems directly; a slot outside the list has price 0, so callers
// need no range check of their own.
int Selected_Gun::priceOf(int slot) const {
  if (slot < 0 || slot >= static_cast<int>(GunItems.size())) return 0;
  return GunItems[slot];
}

// An upgrade costs a tenth of the gun's price, rounded down by integer division: a price of 1255
// gives 125.
int Selected_Gun::upgradePriceOf(int slot) const {
  return priceOf(slot) / 10;
}

gf::GameObject* Selected_Gun::tile(int slot) const {
  if (slot < 0 || slot >= static_cast<int>(gunsObjects.size())) return nullptr;
  return gunsObjects[slot].get();
}

// A missing tile or a tile with too few children is skipped, so simpler tiles may leave out the
// later marks. The child index itself must not be negative, as only the upper bound is checked.
void Selected_Gun::setTileChild(int slot, int child, bool shown) {
  gf::GameObject* t = tile(slot);
  if (!t) return;
  const auto& children = t->children();
  if (child < static_cast<int>(children.size())) children[child]->setActive(shown);
}

// The array lists the previews in slot order, slot 0 being Gun_1. It has six entries, so raising
// kSlots past six needs new entries here and in display().
gf::GameObject* Selected_Gun::preview(int slot) const {
  const gf::ObjRef* previews[] = {&Gun_1, &Gun_2, &Gun_3, &Gun_4, &Gun_5, &Gun_6};
  return slot >= 0 && slot < kSlots ? previews[slot]->get() : nullptr;
}

GunStatDisplay* Selected_Gun::display(int slot) const {
  const gf::Ref<GunStatDisplay>* displays[] = {&__Pistol, &__ShotGun, &__SMG, &__AKM, &__SMG2, &__AKM2};
  return slot >= 0 && slot < kSlots ? displays[slot]->get() : nullptr;
}

// Slot 0 has no buy button, hence the shift by one: slot 1 maps to Gun_2_buy and slot 5 to
// Gun_6_buy.
gf::GameObject* Selected_Gun::buyButtonOf(int slot) const {
  const gf::ObjRef* buttons[] = {&Gun_2_buy, &Gun_3_buy, &Gun_4_buy, &Gun_5_buy, &Gun_6_buy};
  return slot >= 1 && slot < kSlots ? buttons[slot - 1]->get() : nullptr;
}

void Selected_Gun::awake() {
  instance = this;
}

// The first slot's stat display is enabled up front as the fallback: when no gun is equipped the
// slot is -1, _Check returns early and that display stays on. Otherwise _SelectedGunItem switches
// to the equipped gun's display. _HighLightGun runs after _CheckStatusGun because the latter
// places the frame by currentSelectedGun, which is only set in the last call.
void Selected_Gun::start() {
  for (int s = 0; s < kSlots; ++s)
    if (GunStatDisplay* d = display(s)) d->setEnabled(s == 0);
  CURRENT_SELECTED_GUN = GetCurrentActiveGun();
  _CheckStatusGun();
  _HighLightGun(CURRENT_SELECTED_GUN);
  _SelectedGunItem(CURRENT_SELECTED_GUN);
}

// Marks and coin total are read from the store again each frame, so a change made elsewhere shows
// up without anyone notifying the shop.
void Selected_Gun::update() {
  drawEquippedMarks();
  setText(coinText, std::to_string(prefs().getInt(keys::kDoller)));
}

void Selected_Gun::drawEquippedMarks() {
  for (int s = 0; s < static_cast<int>(gunsObjects.size()); ++s) {
    const bool inHand = equipped(s);
    setTileChild(s, kEquippedMark, inHand);
    // The two marks exclude each other: an equipped gun shows only the equipped mark, an owned one
    // in reserve only the owned mark.
    setTileChild(s, kOwnedMark, !inHand && owned(s));
  }
}

// The lowest equipped slot wins, and -1 means that none is. EquipButtonClick therefore clears old
// active flags, or a leftover one on a lower slot would hide the new choice.
int Selected_Gun::GetCurrentActiveGun() {
  for (int s = 0; s < kSlots; ++s)
    if (equipped(s)) return s;
  return -1;
}

void Selected_Gun::showUpgradePrice(int slot) {
  setText(upgradePrice, std::to_string(upgradePriceOf(slot)));
}

void Selected_Gun::_CheckStatusGun() {
  // The frame marks the tile being looked at; the equipped gun has a mark
  // of its own, so buying or equipping never moves the frame off it.
  for (int s = 0; s < static_cast<int>(gunsObjects.size()); ++s) {
    setTileChild(s, kHighlight, s == currentSelectedGun);
    if (s == 0) {
      // The first slot's lock is hidden whatever its flags say; the other slots need a bought flag
      // that reads true.
      setTileChild(s, kLock, false);
      continue;
    }
    Log::info("Check for i :: " + std::to_string(s));
    setTileChild(s, kLock, !present(keys::kIsBoughtPrefix, s) || !owned(s));
  }
  // The label belongs to the gun being looked at, not to the last owned one.
  showUpgradePrice(currentSelectedGun);
  drawEquippedMarks();
}

void Selected_Gun::_HighLightGun(int index) {
  for (int s = 0; s < static_cast<int>(gunsObjects.size()); ++s) setTileChild(s, kHighlight, s == index);
}

// Makes a slot the one being viewed and sets the buttons from its flags. A slot that isn't owned
// offers only buying, an owned one offers upgrading and equipping, and the equipped one only
// upgrading. Purchases and equipping call it again at their end so that the buttons match the
// flags just written.
void Selected_Gun::_SelectedGunItem(int index) {
  currentSelectedGun = index;
  // What is stored here is the slot being viewed; which gun is in hand is told by the active flags
  // alone.
  prefs().setInt(keys::kCurrentSelectedGun, index);
  _Check(index);
  if (index >= 0 && index < static_cast<int>(gunNames.size())) setText(gunName, gunNames[index]);
  setText(GunPrice, std::to_string(priceOf(index)));
  show(priceBlock, !owned(index));

  if (!present(keys::kIsBoughtPrefix, index)) {
    Log::info("inside else ::  " + std::to_string(index));
    show(BuyButton, true);
    show(UpgradeButton, false);
    show(eqipeButton, false);
    return;
  }
  Log::info("inside if  IsBought::  " + std::to_string(index));
  if (!owned(index)) {
    // A slot marked as not bought is offered for sale, never for equipping.
    show(BuyButton, true);
    show(UpgradeButton, false);
    show(eqipeButton, false);
    return;
  }
  show(BuyButton, false);
  showUpgradePrice(index);
  // Every owned gun is upgraded here, the pistol too.
  show(UpgradeButton, true);
  // A missing active flag means the same as a false one: control falls through and the equip
  // button is shown.
  if (present(keys::kIsActivePrefix, index)) {
    Log::info("inside if  IsActive::  " + std::to_string(index));
    if (equipped(index)) {
      show(eqipeButton, false);
      return;
    }
  }
  show(eqipeButton, true);
  showUpgradePrice(index);
}

// Turns every other preview and stat display off in the same pass, so at most one slot is visible.
// _Check filters out bad slots first, since a slot out of range would switch all of them off.
void Selected_Gun::showExactly(int slot) {
  for (int s = 0; s < kSlots; ++s) {
    show(preview(s), s == slot);
    if (GunStatDisplay* d = display(s)) d->setEnabled(s == slot);
  }
}

void Selected_Gun::_Check(int index) {
  if (index < 0 || index >= kSlots) return;
  showExactly(index);
}

// CURRENT_SELECTED_GUN has to be assigned before Selected_HighLighted runs, because that method
// frames the tile by this field and not by its argument.
void Selected_Gun::Unlock_Guns(int SelectGun) {
  Button_Controllers::Button_Click_Sound();
  Selected_Gun_ref = SelectGun;
  Log::info("Unlock_Guns called....." + std::to_string(SelectGun));
  CURRENT_SELECTED_GUN = SelectGun;
  Selected_HighLighted(SelectGun);
  checkEqipeOrNot(SelectGun);
}

void Selected_Gun::Set_Selected_Gun(int ID) {
  CURRENT_SELECTED_GUN = ID;
  Selected_HighLighted(ID);
}

// Redraws frames and locks, then shows the preview of slot c. A gun loses its lock here only when
// its bought flag is true and its purchase mark is 1; if either key is absent the lock is shown.
void Selected_Gun::Selected_HighLighted(int c) {
  Log::info("set selected called....." + std::to_string(c));
  setText(GunPrice, std::to_string(priceOf(c)));
  for (int g = 1; g < static_cast<int>(gunsObjects.size()); ++g) {
    if (!present(keys::kIsBoughtPrefix, g) || !present(keys::kPurchaseSuccessPrefix, g)) {
      setTileChild(g, kHighlight, false);
      setTileChild(g, kLock, true);
    } else if (owned(g) && prefs().getInt(keys::slotKey(keys::kPurchaseSuccessPrefix, g)) == 1) {
      setTileChild(g, kHighlight, false);
      setTileChild(g, kLock, false);
    }
    // Comes after the branches above because they clear the frame; placed earlier, the current
    // tile would lose its frame again.
    if (g == CURRENT_SELECTED_GUN) setTileChild(g, kHighlight, true);
  }
  if (c < 0 || c >= kSlots) return;
  if (c == 0) {
    for (int s = 0; s < static_cast<int>(gunsObjects.size()); ++s) setTileChild(s, kHighlight, false);
    show(tile(0), true);
    setTileChild(0, kHighlight, true);
  }
  showExactly(c);
}

// Sets the buttons from the slot's flags. Slot 0 is never offered for sale, so only its active
// flag matters; for the rest, an owned gun can be equipped unless it is already in hand, and
// others show the buy button.
void Selected_Gun::checkEqipeOrNot(int index) {
  Log::info("checkEqipeOrNot called....." + std::to_string(index));
  Log::info("After ::: " + std::to_string(index));
  const auto& store = prefs();
  if (index == 0) {
    show(BuyButton, false);
    const std::string active = store.getString(keys::slotKey(keys::kIsActivePrefix, 0));
    Log::info("active :::  " + active);
    Log::info("active bool  :::  " + active);
    show(eqipeButton, !equipped(0));
    return;
  }
  if (owned(index)) {
    show(BuyButton, false);
    if (equipped(index)) {
      Log::info("Selected gun is equiped already.....");
      show(eqipeButton, false);
    } else {
      Log::info("Selected gun is purchased but not equiped.....");
      show(eqipeButton, true);
    }
  } else if (present(keys::kIsBoughtPrefix, index)) {
    Log::info("Selected gun is purchased yet.");
    show(BuyButton, true);
    show(UpgradeButton, false);
  } else {
    Log::info("Selected gun is not exist in pref.");
    show(BuyButton, true);
    show(UpgradeButton, false);
  }
}

// No coins change hands here: this brings the slot into view and makes it the one that
// OpenConformation names and Conformation_YES sells.
void Selected_Gun::buyButtonClick(int index) {
  currentSelectedGun = index;
  _SelectedGunItem(index);
  setText(GunPrice, std::to_string(priceOf(index)));
  _Check(currentSelectedGun);
}

void Selected_Gun::OpenConformation() {
  Button_Controllers::Popup_Open_Close_Sound();
  const int slot = currentSelectedGun;
  // A slot without an entry in gunNames still gets a readable question, "Buy the this gun" aside
  // from its price.
  const std::string name =
      slot >= 0 && slot < static_cast<int>(gunNames.size()) ? gunNames[slot] : "this gun";
  setText(conformationText, "Buy the " + name + " for " + std::to_string(priceOf(slot)) + " coins?");
  animatePanel(Conformation_PopUp.get(), 1, 1);
}

// Sells the viewed slot, then closes the popup and redraws the buttons whatever the outcome. With
// 500 coins and a price of 300 the player keeps 200; with 299 coins nothing is written and the
// coin shop opens instead.
void Selected_Gun::Conformation_YES() {
  Button_Controllers::Popup_Open_Close_Sound();
  Selected_Gun_ref = currentSelectedGun;
  const int slot = currentSelectedGun;
  // An owned gun is never sold twice.
  if (slot >= 1 && slot < kSlots && !owned(slot)) {
    auto& store = prefs();
    const int price = priceOf(slot);
    if (store.getInt(keys::kDoller) < price) {
      Log::info("Not enough coin...");
      if (Button_Controllers* menu = Button_Controllers::instance.get())
        menu->Coin_Shop();
      else
        reportOnce("no Button_Controllers; the coin shop cannot open");
    } else {
      // The coins are taken before _UnlockGun because that call ends with the save, which then
      // covers both the payment and the gun flags. The gun is bought without being equipped, so
      // the one in hand stays.
      store.setInt(keys::kDoller, store.getInt(keys::kDoller) - price);
      show(buyButtonOf(slot), false);
      _UnlockGun(slot, true, false);
    }
  }
  Conformation_No();
  _SelectedGunItem(currentSelectedGun);
}

void Selected_Gun::Conformation_No() {
  Button_Controllers::Button_Click_Sound();
  animatePanel(Conformation_PopUp.get(), 0, 0);
}

// Writes the complete record of a slot, so it serves for buying, equipping and putting a gun away
// alike, depending on the two flags. A negative index writes nothing, one past the last slot is
// logged, and the tiles are redrawn in each case.
void Selected_Gun::_UnlockGun(int index, bool isBought, bool isActive) {
  if (index >= kSlots) {
    Log::errorf("Selected_Gun: no shop slot {}; no gun flags written", index);
  } else if (index >= 0) {
    auto& store = prefs();
    store.setInt(keys::slotKey(keys::kPricePrefix, index), priceOf(index));
    store.setString(keys::slotKey(keys::kIsBoughtPrefix, index), PreferenceStore::flagText(isBought));
    store.setString(keys::slotKey(keys::kIsActivePrefix, index), PreferenceStore::flagText(isActive));
    // Selected_HighLighted and Check_Gun_Locked_UnLocked require this mark beside the bought flag
    // before they treat a gun as unlocked.
    store.setInt(keys::slotKey(keys::kPurchaseSuccessPrefix, index), 1);
    if (!store.save()) Log::error("Selected_Gun: the gun flags could not be flushed to disk");
  }
  _CheckStatusGun();
}

void Selected_Gun::EquipButtonClick() {
  Selected_Gun_ref = currentSelectedGun;
  // Only a gun the player owns can be taken up, and the one in hand stays
  // until then: never no gun at all.
  if (!owned(Selected_Gun_ref)) {
    Log::errorf("Selected_Gun: slot {} is not owned; nothing equipped", Selected_Gun_ref);
    return;
  }
  const auto& store = prefs();
  // Active guns are put away before the new one is marked, so that one slot ends up active. Going
  // from slot 0 to slot 2 writes slot 0 as bought but inactive, then slot 2 as bought and active.
  // Choosing the gun already in hand clears its flag and sets it again below.
  for (int s = 0; s < kSlots; ++s) {
    const bool has = present(keys::kIsBoughtPrefix, s);
    Log::info(std::to_string(s) + " check is bought :: " + PreferenceStore::flagText(has));
    Log::info(std::to_string(s) +
              " check is active  :: " + store.getString(keys::slotKey(keys::kIsActivePrefix, s)));
    if (has && equipped(s)) _UnlockGun(s, true, false);
  }
  _UnlockGun(Selected_Gun_ref, true, true);
  _SelectedGunItem(currentSelectedGun);
}

// Takes the price from the label, so showUpgradePrice must have filled it with plain digits
// beforehand. With too few coins for that price the coin shop opens.
void Selected_Gun::UpgradeButtonClick() {
  const gf::Text* label = upgradePrice.get();
  const std::string text = label ? label->text : std::string();
  int price = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), price);
  // The whole text must be a number: "120" passes, while an empty label or "120 coins" is refused,
  // the latter because parsing stops before the end.
  if (error != std::errc() || end != text.data() + text.size()) {
    Log::errorf("Selected_Gun: the upgrade price \"{}\" is not a number; no upgrade check", text);
    return;
  }
  if (prefs().getInt(keys::kDoller) < price) {
    if (auto* menu = world().findObjectOfType<Button_Controllers>()) menu->Coin_Shop();
    return;
  }
  Log::info("Upgrade click.....");
}

// Shows a buy button for each slot not fully recorded as bought. It starts at 1 because slot 0 has
// no such button, and tests that the keys exist before reading their values.
void Selected_Gun::Check_Gun_Locked_UnLocked() {
  for (int s = 1; s < kSlots; ++s) {
    const bool bought = present(keys::kIsBoughtPrefix, s) && present(keys::kPurchaseSuccessPrefix, s) &&
                        owned(s) && prefs().getInt(keys::slotKey(keys::kPurchaseSuccessPrefix, s)) == 1;
    show(buyButtonOf(s), !bought);
  }
}

}  // namespace gf::game
