#pragma once

namespace gf {
class GameObject;
class World;
}  // namespace gf

namespace gf::content {

// The hand grenade as a weapon in hand, "Hands_Grenade" under `weaponHolder`:
// the arms holding a grenade, an animator whose "Throw" animation plays the
// swing and, at its second fraction, throws a copy of the scene template
// "HandGrenade" from the child "ThrowPoint". The thrown copy is a small
// body; what makes it go off belongs on that template.
gf::GameObject& buildHandGrenade(gf::World& world, gf::GameObject& weaponHolder);

}  // namespace gf::content
