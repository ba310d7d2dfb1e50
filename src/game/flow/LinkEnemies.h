#pragma once

namespace gf::game {

// Fills the enemies' LevelLink with this level's rules: a zombie's death
// counts on the spawner, any death starts the level controller's completion
// check, and the player's integer health reports to the result popup. Runs
// at start-up; running it again changes nothing.
void linkEnemiesToLevel();

}  // namespace gf::game
