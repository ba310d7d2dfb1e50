#include "content/weapons/Guns.h"

#include "platform/core/GameObject.h"
#include "platform/core/PrefabLibrary.h"

namespace gf::content {

gf::GameObject* placeWeapon(gf::World& world, gf::GameObject& weaponHolder, const std::string& name) {
  if (weaponHolder.isTemplate()) return gf::PrefabLibrary::buildTemplate(world, name, &weaponHolder);
  return gf::PrefabLibrary::spawn(world, name, &weaponHolder);
}

gf::GameObject* buildPistol(gf::World& world, gf::GameObject& weaponHolder) {
  return placeWeapon(world, weaponHolder, "Glock");
}
gf::GameObject* buildRifle(gf::World& world, gf::GameObject& weaponHolder) {
  return placeWeapon(world, weaponHolder, "AKM");
}
gf::GameObject* buildSubmachineGun(gf::World& world, gf::GameObject& weaponHolder) {
  return placeWeapon(world, weaponHolder, "MP5K");
}
gf::GameObject* buildShotgun(gf::World& world, gf::GameObject& weaponHolder) {
  return placeWeapon(world, weaponHolder, "M870");
}
gf::GameObject* buildHandGrenade(gf::World& world, gf::GameObject& weaponHolder) {
  return placeWeapon(world, weaponHolder, "Hands_Grenade");
}

gf::GameObject* buildSniperRifle(gf::World& world, gf::GameObject& weaponHolder) {
  return placeWeapon(world, weaponHolder, "SniperRifle");
}
gf::GameObject* buildGrenadeLauncher(gf::World& world, gf::GameObject& weaponHolder) {
  return placeWeapon(world, weaponHolder, "GrenadeLauncher");
}
gf::GameObject* buildKnife(gf::World& world, gf::GameObject& weaponHolder) {
  return placeWeapon(world, weaponHolder, "Knife");
}

}  // namespace gf::content
