#pragma once

namespace gf::game {

// Hands every sound of the game to the engine's sound library, under these
// names:
//   gun.pistol.shot  gun.shotgun.shot  gun.rifle.shot  gun.smg.shot
//   gun.sniper.shot  gun.machinegun.shot
//   gun.dryclick     gun.magazine.out  gun.magazine.in  gun.bolt
//   gun.slide        gun.pump          gun.shell.insert  gun.reload.grab
//   weapon.explosion weapon.knife.swing
//   player.footstep.walk  player.footstep.run  player.jump  player.landing
//   zombie.groan     zombie.strike     zombie.death
//   ui.click         ui.popup          ui.level.complete
//   ui.countdown.prepare  ui.countdown.beep  ui.countdown.fight
//   music.main       (stereo; loops without a seam)
// Runs at start-up, before any scene asks for a clip; later calls do nothing.
void registerGameSounds();

}  // namespace gf::game
