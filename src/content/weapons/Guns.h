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
// The guns: the pistol "Glock" (never runs dry), the rifle "AKM", the
// sub-machine gun "MP5K", the pump shotgun "M870" (loads shell by shell), the
// bolt-action "SniperRifle" and the break-open "GrenadeLauncher" (launches a
// grenade body); the "Knife"; and the hand grenade "Hands_Grenade", whose
// throw animation throws a grenade body. Each is the arms and weapon model
// with its animator, ammunition, behaviour table, effect component and, for
// the guns, the child "Muzzle" holding the hit test. The guns fire from code
// (the fire path calls their action); their fire animations are the kick.
gf::GameObject* placeWeapon(gf::World& world, gf::GameObject& weaponHolder, const std::string& name);

}  // namespace gf::content
