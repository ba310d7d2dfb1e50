#pragma once

namespace gf {
class World;
}

namespace gf::content {

// What every scene of the game relies on, set up once per run: the game's
// sounds in the engine's sound library, and the links through which
// subsystems that do not include each other reach one another (enemies to
// the level flow, the level flow to the level map's gift tables, the weapon
// switcher to the HUD's gun panel). Calling it again changes nothing.
void prepareGame();

// Prepares the game, then registers every scene of the game with its build
// index: "Home" 0, "Play" 1, and the renderer's "Sandbox".
void registerGameScenes(World& world);

}  // namespace gf::content
