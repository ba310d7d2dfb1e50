#pragma once

namespace gf::game {

// Fills the enemies' LevelLink with this level's rules: a zombie's death
// counts on the spawner and pays the zombie's reward, the last kill of the
// target or the player's death (whichever comes first) decides the level,
// any death starts the level controller's completion check, and the
// player's integer health reports to the result popup. Runs at start-up;
// running it again changes nothing.
void linkEnemiesToLevel();

}  // namespace gf::game
