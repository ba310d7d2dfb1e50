#pragma once

namespace gf {
class World;
}

namespace gf::content {

// The hunt level "Hunt" (build index 2): the works yard, the second spawner
// on "GameManager" releasing the level table's enemy kinds at the yard's
// spawn points, the player placed at one of its start points with the
// integer health wired to its bar, percentage and blood overlay, the combat
// HUD, and the result popup that wins and loses these levels.
void buildHuntScene(gf::World& world);

}  // namespace gf::content
