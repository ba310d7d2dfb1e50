#pragma once

namespace gf {
class World;
}

namespace gf::content {

// Registers every scene of the game with its build index: "Home" 0, "Play" 1,
// and the renderer's "Sandbox".
void registerGameScenes(World& world);

}  // namespace gf::content
