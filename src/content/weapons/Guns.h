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

}  // namespace gf::content
