/*
 * Fills the preference store with starting values when the first-run marker is missing.
 * FirstRunCheck writes the selected gun, the stat records through the linked writer, then two
 * tables of defaults, and unlocks gun 1. The marker goes in last, and only if each record was
 * written, so an incomplete set-up runs again from the top.
 */
#include "game/profile/First_Time_Player_Setting.h"

#include "game/profile/GunStatLink.h"
#include "game/profile/GunStatRecord.h"
#include "game/profile/ProfileKeys.h"
#include "platform/core/Log.h"
#include "platform/prefs/PreferenceStore.h"

#include <string>

namespace gf::game {
namespace {

// One key with its starting value, so that the defaults can be written by a loop over a table.
struct IntDefault {
  const char* key;
  int value;
};

}  // namespace

void First_Time_Player_Setting::awake() {
  instance = this;
}

void First_Time_Player_Setting::start() {
  FirstRunCheck();
}

void First_Time_Player_Setting::FirstRunCheck() {
  auto& store = prefs();
  // The marker's presence alone counts, not its value; this makes repeated calls harmless to a
  // profile already set up.
  if (store.hasKey(keys::kIsPlayFirstTime)) return;
  Log::info("FIRST TIME USER.....");
  store.setInt(keys::kSelectedGun, 1);

  // Without the controller the records cannot be written; the marker is then
  // withheld so the whole set-up is redone at the next home-scene start.
  GunStatWriter write = gunStatWriter();
  bool written = write != nullptr;
  for (int gun = 1; gun <= kGunNumbers; ++gun) {
    // Dereferenced without a test, so kGunNumbers must not exceed the number of first records.
    const GunStatRecord s = *firstGunStatRecord(gun);
    // The && stops at the first failure: a null writer is never called, and after one refused
    // record no further ones are tried.
    written = written &&
              write(gun, s.level, s.damage, s.bulletPerMag, s.reload, s.maxAmmo, s.range, s.recoil, s.steady);
  }
  if (!written)
    Log::error(
        "First_Time_Player_Setting: no Guns_Level_Controller in the scene; gun stat records not written");

  static constexpr IntDefault kBefore[] = {
      {keys::kBombPower, 2},   {keys::kFirstAidKit, 2}, {keys::kCoinLevel, 1}, {keys::kExpLevel, 1},
      {keys::kHealthLevel, 1}, {keys::kDoller, 1000},   {keys::kLife, 5},      {keys::kLevel, 1},
  };
  // These are written even when the records failed; a repeated set-up then sets them back to the
  // same starting values.
  for (const auto& d : kBefore) store.setInt(d.key, d.value);
  store.setFloat(keys::kDecreaseDamage, 17.0f);
  static constexpr IntDefault kAfter[] = {
      {keys::kExpReward, 1},
      {keys::kIncreaseCoinReward, 10},
      {keys::kGun1Bullets, 9999},
      {keys::kGun2Bullets, 60},
      {keys::kGun3Bullets, 60},
      {keys::kGun4Bullets, 60},
      {keys::kLockGun2, 0},
      {keys::kLockGun3, 0},
      {keys::kLockGun4, 0},
      {keys::kLastDisplayPriceGun1, 200},
      {keys::kLastDisplayPriceGun2, 300},
      {keys::kLastDisplayPriceGun3, 400},
      {keys::kLastDisplayPriceGun4, 500},
  };
  for (const auto& d : kAfter) store.setInt(d.key, d.value);

  _UnlockGun(1, true, true);
  if (written) store.setInt(keys::kIsPlayFirstTime, 1);
}

// Guns count from 1 but their keys from slot 0, so gun 1 writes slot 0. An index of 0 or less
// stores nothing. The save follows all three keys.
void First_Time_Player_Setting::_UnlockGun(int index, bool isBought, bool isActive) {
  Log::error("Unlocked gun,....");
  if (index <= 0) return;
  auto& store = prefs();
  const int slot = index - 1;
  const std::string bought = PreferenceStore::flagText(isBought);
  const std::string active = PreferenceStore::flagText(isActive);
  store.setString(keys::slotKey(keys::kIsBoughtPrefix, slot), bought);
  store.setString(keys::slotKey(keys::kIsActivePrefix, slot), active);
  store.setInt(keys::slotKey(keys::kPurchaseSuccessPrefix, slot), 1);
  Log::info("Saved.....");
  Log::info("index :  " + std::to_string(index) + "/n IsBought : " + bought + "/n IsActive : " + active);
  store.save();
}

void First_Time_Player_Setting::reflect(ClassBuilder<First_Time_Player_Setting>& c) {
  // First of the home scene's start steps: nothing may read the profile
  // before it is complete.
  c.order(-1000)
      .staticRef("instance", &instance)
      .op("FirstRunCheck", &First_Time_Player_Setting::FirstRunCheck)
      .op("_UnlockGun", &First_Time_Player_Setting::_UnlockGun);
}

}  // namespace gf::game
