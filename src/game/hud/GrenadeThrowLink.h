#pragma once

#include <functional>

namespace gf {
class World;
}

namespace gf::game {

// The hand-grenade thrower belongs to the weapons; the HUD controller's bomb
// button reaches it through this link, filled in at start-up. The call
// answers false when `world` has no thrower to throw with.
using GrenadeThrow = std::function<bool(gf::World&)>;
void setGrenadeThrowLink(GrenadeThrow link);
// Throws one grenade through the link; false after logging why when nothing
// was thrown (no link filled in, or no thrower in the scene).
bool throwGrenade(gf::World& world);

}  // namespace gf::game
