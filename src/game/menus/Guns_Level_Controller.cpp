#include "game/menus/Guns_Level_Controller.h"

#include "platform/prefs/PreferenceStore.h"

#include <string>

namespace gf::game {

void Guns_Level_Controller::awake() {
  instance = this;
}

void Guns_Level_Controller::Save_Value_On_Pref(int Gun_ID, int GunLevel, int Damage, int BulletPerMag,
                                               int Upgread_Reload, int Upgread_Max_Ammo, int Range,
                                               float Recoil, int Steady) {
  const std::string n = std::to_string(Gun_ID);
  auto& store = prefs();
  store.setInt(n + "_GunLevel", GunLevel);
  store.setInt(n + "_Damage", Damage);
  store.setInt(n + "_BulletPerMag", BulletPerMag);
  store.setInt(n + "_Upgread_Reload", Upgread_Reload);
  store.setInt(n + "_Upgread_Max_Ammo", Upgread_Max_Ammo);
  store.setInt(n + "_Range", Range);
  store.setFloat(n + "_Recoil", Recoil);
  store.setInt(n + "_Steady", Steady);
}

void Guns_Level_Controller::reflect(ClassBuilder<Guns_Level_Controller>& c) {
  c.staticRef("instance", &instance).op("Save_Value_On_Pref", &Guns_Level_Controller::Save_Value_On_Pref);
}

}  // namespace gf::game
