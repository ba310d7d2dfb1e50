#pragma once

#include <functional>

namespace gf {
class World;
}

namespace gf::game {

class GunControlBehavior;

// Weapons sit below the HUD, so the switcher tells the HUD's gun panel of a
// finished switch through this link, filled in at start-up.
using ActiveGunChanged = std::function<void(gf::World&, GunControlBehavior*)>;
// Returns the link it replaces, so a test can put it back.
ActiveGunChanged setActiveGunLink(ActiveGunChanged link);
// Calls the link; logs an error once when nothing filled it in.
void tellActiveGun(gf::World& world, GunControlBehavior* gun);

}  // namespace gf::game
