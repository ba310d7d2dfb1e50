#include "game/menus/Guns_Level_Controller.h"

#include "game/profile/GunStatLink.h"
#include "game/profile/ProfileKeys.h"
#include "platform/prefs/PreferenceStore.h"

#include <string>

namespace gf::game {

void Guns_Level_Controller::awake() {
  instance = this;
}

void Guns_Level_Controller::Save_Value_On_Pref(int Gun_ID, int GunLevel, int Damage, int BulletPerMag,
                                               int Upgread_Reload, int Upgread_Max_Ammo, int Range,
                                               float Recoil, int Steady) {
  auto& store = prefs();
  store.setInt(keys::gunStatKey(Gun_ID, keys::kGunLevelSuffix), GunLevel);
  store.setInt(keys::gunStatKey(Gun_ID, keys::kDamageSuffix), Damage);
  store.setInt(keys::gunStatKey(Gun_ID, keys::kBulletPerMagSuffix), BulletPerMag);
  store.setInt(keys::gunStatKey(Gun_ID, keys::kUpgreadReloadSuffix), Upgread_Reload);
  store.setInt(keys::gunStatKey(Gun_ID, keys::kUpgreadMaxAmmoSuffix), Upgread_Max_Ammo);
  store.setInt(keys::gunStatKey(Gun_ID, keys::kRangeSuffix), Range);
  store.setFloat(keys::gunStatKey(Gun_ID, keys::kRecoilSuffix), Recoil);
  store.setInt(keys::gunStatKey(Gun_ID, keys::kSteadySuffix), Steady);
}

void linkGunStatsToProfile() {
  gunStatWriter() = [](int gun, int level, int damage, int bulletPerMag, int reload, int maxAmmo, int range,
                       float recoil, int steady) {
    Guns_Level_Controller* guns = Guns_Level_Controller::instance.get();
    if (guns)
      guns->Save_Value_On_Pref(gun, level, damage, bulletPerMag, reload, maxAmmo, range, recoil, steady);
    return guns != nullptr;
  };
}

void Guns_Level_Controller::reflect(ClassBuilder<Guns_Level_Controller>& c) {
  c.staticRef("instance", &instance).op("Save_Value_On_Pref", &Guns_Level_Controller::Save_Value_On_Pref);
}

}  // namespace gf::game
