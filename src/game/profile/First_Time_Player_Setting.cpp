#include "game/profile/First_Time_Player_Setting.h"

#include "game/menus/Guns_Level_Controller.h"
#include "platform/core/Log.h"
#include "platform/prefs/PreferenceStore.h"

#include <string>

namespace gf::game {
namespace {

struct FirstStats {
  int gun, level, damage, bulletPerMag, range;
  float recoil;
};
constexpr FirstStats kFirstStats[] = {
    {1, 1, 14, 15, 50, 0.5f},  {2, 1, 14, 8, 50, 0.9f},   {3, 1, 14, 25, 100, 0.4f},
    {4, 1, 20, 30, 100, 0.6f}, {5, 1, 20, 30, 100, 0.6f}, {6, 1, 14, 25, 100, 0.4f},
};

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
  if (store.hasKey("isPlayFirstTime")) return;
  Log::info("FIRST TIME USER.....");
  store.setInt("SelectedGun", 1);

  // Without the controller the records cannot be written; the marker is then
  // withheld so the whole set-up is redone at the next home-scene start.
  Guns_Level_Controller* guns = Guns_Level_Controller::instance.get();
  if (!guns) {
    Log::error(
        "First_Time_Player_Setting: no Guns_Level_Controller in the scene; gun stat records not written");
  } else {
    for (const auto& s : kFirstStats)
      guns->Save_Value_On_Pref(s.gun, s.level, s.damage, s.bulletPerMag, 0, 0, s.range, s.recoil, 0);
  }

  static constexpr IntDefault kBefore[] = {
      {"BOMB_POWER", 2},    {"FIRST_AID_KIT", 2}, {"Coin_Level_", 1}, {"EXP_Level_", 1},
      {"Health_Level_", 1}, {"Doller", 1000},     {"LIFE", 5},        {"Level", 1},
  };
  for (const auto& d : kBefore) store.setInt(d.key, d.value);
  store.setFloat("Decrease_Damage", 17.0f);
  static constexpr IntDefault kAfter[] = {
      {"EXP_reward_", 1},
      {"Increase_Coin_Reward", 10},
      {"Gun_1_Bullets", 9999},
      {"Gun_2_Bullets", 60},
      {"Gun_3_Bullets", 60},
      {"Gun_4_Bullets", 60},
      {"Lock_Gun_2", 0},
      {"Lock_Gun_3", 0},
      {"Lock_Gun_4", 0},
      {"Last_Display_Price_Gun_1", 200},
      {"Last_Display_Price_Gun_2", 300},
      {"Last_Display_Price_Gun_3", 400},
      {"Last_Display_Price_Gun_4", 500},
  };
  for (const auto& d : kAfter) store.setInt(d.key, d.value);

  _UnlockGun(1, true, true);
  if (guns) store.setInt("isPlayFirstTime", 1);
}

void First_Time_Player_Setting::_UnlockGun(int index, bool isBought, bool isActive) {
  Log::error("Unlocked gun,....");
  if (index <= 0) return;
  auto& store = prefs();
  const std::string s = std::to_string(index - 1);
  const std::string bought = PreferenceStore::flagText(isBought);
  const std::string active = PreferenceStore::flagText(isActive);
  store.setString("IsBought" + s, bought);
  store.setString("IsActive" + s, active);
  store.setInt("Purchase_Success" + s, 1);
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
