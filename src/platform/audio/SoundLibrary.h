#pragma once

#include "platform/audio/AudioClip.h"

#include <memory>
#include <string>
#include <vector>

namespace gf {

// Every sound the game synthesises, by name. A clip is built the first time
// it is asked for and shared from then on, so asking is cheap and every
// source that plays it shares one copy. Main thread only.
//
// Names:
//   gun.pistol.shot  gun.shotgun.shot  gun.rifle.shot  gun.smg.shot
//   gun.sniper.shot  gun.machinegun.shot
//   gun.dryclick     gun.magazine.out  gun.magazine.in  gun.bolt
//   gun.slide        gun.pump          gun.shell.insert
//   weapon.explosion weapon.knife.swing
//   player.footstep.walk  player.footstep.run  player.jump  player.landing
//   zombie.groan     zombie.strike     zombie.death
//   ui.click         ui.popup          ui.level.complete
//   ui.countdown.prepare  ui.countdown.beep  ui.countdown.fight
//   music.main       (stereo; loops without a seam)
class SoundLibrary {
 public:
  // The clip named `name`; an unknown name is logged as an error and gives null.
  static std::shared_ptr<AudioClip> get(const std::string& name);
  static bool has(const std::string& name);
  static std::vector<std::string> names();
  // Builds every sound now (about a quarter of a second), so that no first
  // shot or explosion has to wait for its synthesis mid-game.
  static void preloadAll();
};

}  // namespace gf
