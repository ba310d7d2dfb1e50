#include "game/weapons/WeaponManager.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace gf::game {

void WeaponManager::reflect(gf::ClassBuilder<WeaponManager>& c) {
  c.field("primaryWeapon", &WeaponManager::primaryWeapon)
      .field("secondaryWeapon", &WeaponManager::secondaryWeapon)
      .field("currentWeapon", &WeaponManager::currentWeapon)
      .field("primaryWeaponGO", &WeaponManager::primaryWeaponGO)
      .field("secondaryWeaponGO", &WeaponManager::secondaryWeaponGO)
      .field("currentWeaponGO", &WeaponManager::currentWeaponGO)
      .field("changeGun", &WeaponManager::changeGun)
      .staticRef("instance", &instance)
      .op("HasWeapon", &WeaponManager::HasWeapon);
}

void WeaponManager::awake() {
  instance = this;
}

bool WeaponManager::HasWeapon(Weapon weapon) {
  return weapon == primaryWeapon || weapon == secondaryWeapon;
}

gf::ObjRef WeaponManager::childNamedAfter(Weapon weapon) {
  const char* name = enumNames(static_cast<Weapon*>(nullptr)).nameOf(static_cast<int>(weapon));
  gf::GameObject* child = name ? gameObject().child(name) : nullptr;
  if (!child)
    gf::Log::errorf("WeaponManager on '{}' has no child object named \"{}\"", gameObject().path(),
                    name ? name : "?");
  return child;
}

void WeaponManager::start() {
  primaryWeapon = Weapon::Glock;
  secondaryWeapon = Weapon::M870;
  // The shotgun is marked as in hand while the pistol is the one shown, so
  // the first switch request goes to the pistol and changes nothing visible.
  currentWeapon = Weapon::M870;
  primaryWeaponGO = childNamedAfter(primaryWeapon);
  secondaryWeaponGO = childNamedAfter(secondaryWeapon);
  currentWeaponGO = primaryWeaponGO;
  startRoutine(ShowCurrentWeapon());
}

gf::Routine WeaponManager::ShowCurrentWeapon() {
  if (gf::GameObject* shown = currentWeaponGO.get()) shown->setActive(true);
  co_await gf::WaitSeconds{0.1f};
}

bool WeaponManager::switchTo(Weapon weapon, const gf::ObjRef& object) {
  if (weapon == Weapon::None || !changeGun || weapon == currentWeapon) return false;
  changeGun = false;
  currentWeapon = weapon;
  currentWeaponGO = object;
  // Only the chosen weapon's object is touched; the one shown before is left
  // as it is.
  if (gf::GameObject* shown = currentWeaponGO.get())
    shown->setActive(true);
  else
    gf::Log::errorf("WeaponManager on '{}': the chosen weapon has no object to show", gameObject().path());
  return true;
}

void WeaponManager::update() {
  if (!switchTo(primaryWeapon, primaryWeaponGO)) switchTo(secondaryWeapon, secondaryWeaponGO);
}

}  // namespace gf::game
