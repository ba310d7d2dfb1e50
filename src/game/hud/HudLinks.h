#pragma once

namespace gf::game {

// Fills in the links through which lower subsystems reach the HUD: the
// weapon switcher tells the scene's gun panel of the gun now in hand, and
// the HUD controller's bomb button reaches the scene's grenade thrower. Runs
// at start-up; running it again changes nothing.
void linkWeaponsToHud();

}  // namespace gf::game
