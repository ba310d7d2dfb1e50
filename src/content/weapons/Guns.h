#pragma once

namespace gf {
class GameObject;
class World;
}  // namespace gf

namespace gf::content {

// The pistol "Glock" as a child of `weaponHolder` (a template when the holder
// is one, so player copies carry it): the first-person arms and gun model
// driven by the gun's animator, its ammunition, its action timed on the
// "Shot" and "AimingShot" animations, a casing ejector with the muzzle flash,
// and the child "Muzzle" holding the hit test, which aims along the holder's
// forward axis and flashes the child light "Muzzle/Flash". Hit effects and
// casings come from scene templates ("BulletHit", "Casing") that remove their
// copies after a while.
gf::GameObject& buildPistol(gf::World& world, gf::GameObject& weaponHolder);

// The bought guns, built the same way: the rifle "AKM" and the sub-machine
// gun "MP5K" fire automatically (one shot per loop of their fire animation),
// the pump shotgun "M870" loads shell by shell (one per loop of its reload
// animation, up to six) and shows its casing's throw line in the
// development view.
gf::GameObject& buildRifle(gf::World& world, gf::GameObject& weaponHolder);
gf::GameObject& buildSubmachineGun(gf::World& world, gf::GameObject& weaponHolder);
gf::GameObject& buildShotgun(gf::World& world, gf::GameObject& weaponHolder);

}  // namespace gf::content
