#pragma once

#include <string>

namespace gf {
class GameObject;
class World;
}  // namespace gf

namespace gf::content {

// A weapon prefab (assets/prefabs/<name>.json) as a child of `weaponHolder`,
// keeping the prefab's name, which weapon switching looks for: a template
// under a template holder (so player copies carry it), a live copy under a
// live one. Null, with the reason logged, when the prefab is refused.
//
// The guns: the pistol "Glock" (never runs dry), the rifle "AKM" and the
// sub-machine gun "MP5K" (automatic: one shot per loop of their fire
// animation), the pump shotgun "M870" (loads shell by shell); and the hand
// grenade "Hands_Grenade", whose throw animation throws a grenade body.
// Each is the arms and gun model with its animator, ammunition, action
// timed on its animations, casing ejector, muzzle flash and the child
// "Muzzle" holding the hit test.
gf::GameObject* placeWeapon(gf::World& world, gf::GameObject& weaponHolder, const std::string& name);

gf::GameObject* buildPistol(gf::World& world, gf::GameObject& weaponHolder);
gf::GameObject* buildRifle(gf::World& world, gf::GameObject& weaponHolder);
gf::GameObject* buildSubmachineGun(gf::World& world, gf::GameObject& weaponHolder);
gf::GameObject* buildShotgun(gf::World& world, gf::GameObject& weaponHolder);
gf::GameObject* buildHandGrenade(gf::World& world, gf::GameObject& weaponHolder);

}  // namespace gf::content
