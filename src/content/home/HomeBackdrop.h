#pragma once

namespace gf {
class World;
}

namespace gf::content::home {

// The 3D view behind the menu: a graveyard at dusk under a low moon, with a
// ruined chapel, dead trees and lanterns, seen by the main camera.
void buildBackdrop(gf::World& world);

}  // namespace gf::content::home
