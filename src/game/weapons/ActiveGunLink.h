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
void setActiveGunLink(ActiveGunChanged link);
// Calls the link; logs an error once when nothing filled it in.
void tellActiveGun(gf::World& world, GunControlBehavior* gun);

}  // namespace gf::game
