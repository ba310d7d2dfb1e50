/*
 * Places a weapon prefab under a holder, building a template or spawning a live copy to match the
 * holder's own kind.
 */
#include "content/weapons/Guns.h"

#include "platform/core/GameObject.h"
#include "platform/core/PrefabLibrary.h"

namespace gf::content {

gf::GameObject* placeWeapon(gf::World& world, gf::GameObject& weaponHolder, const std::string& name) {
  if (weaponHolder.isTemplate()) return gf::PrefabLibrary::buildTemplate(world, name, &weaponHolder);
  return gf::PrefabLibrary::spawn(world, name, &weaponHolder);
}

}  // namespace gf::content
