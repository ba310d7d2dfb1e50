#pragma once

namespace gf {
class World;
}

namespace gf::content {

// Adds to the scene being built the banner that tells the player, the moment
// the profile stops being saved, why, and that purchases, rewards and unlocks
// are off (with the guard that switches them off).
void addSaveFailureNotice(World& world);

}  // namespace gf::content
