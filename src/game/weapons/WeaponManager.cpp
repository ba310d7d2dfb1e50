#include "game/weapons/WeaponManager.h"

namespace gf::game {

// Contract stub: the switching rules land with the weapon subsystem.
void WeaponManager::reflect(gf::ClassBuilder<WeaponManager>& c) {
  c.staticRef("instance", &instance)
      .field("primaryWeapon", &WeaponManager::primaryWeapon)
      .field("secondaryWeapon", &WeaponManager::secondaryWeapon)
      .field("primaryWeaponGO", &WeaponManager::primaryWeaponGO)
      .field("secondaryWeaponGO", &WeaponManager::secondaryWeaponGO)
      .field("changeGun", &WeaponManager::changeGun);
}

void WeaponManager::awake() {
  instance = this;
}

}  // namespace gf::game
