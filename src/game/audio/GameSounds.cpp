#include "game/audio/GameSounds.h"

#include "game/audio/SoundRecipes.h"
#include "platform/audio/SoundLibrary.h"

#include <string>

namespace gf::game {
namespace {

// Every behaviour-driven kind gets the same five sounds from its own throat:
// "enemy.<kind>.step", ".strike", ".shout", ".hurt", ".death".
void registerEnemySounds() {
  using namespace recipes;
  struct Kind {
    const char* name;
    Throat throat;
  };
  const Kind kinds[] = {
      {"ghoul", {.pitch = 1.f, .formants = 1.f, .creak = 0.75f, .weight = 1.f, .seed = 500}},
      {"brute", {.pitch = 0.55f, .formants = 0.72f, .creak = 0.9f, .weight = 2.f, .seed = 600}},
      {"runner", {.pitch = 1.7f, .formants = 1.3f, .creak = 0.5f, .weight = 0.6f, .seed = 700}},
      {"burner", {.pitch = 0.8f, .formants = 0.9f, .creak = 0.95f, .weight = 1.2f, .seed = 800}},
  };
  for (const Kind& k : kinds) {
    const std::string base = std::string("enemy.") + k.name + ".";
    const Throat t = k.throat;
    SoundLibrary::add(base + "step", {[t] { return enemyStep(t); }, 0.5f * (0.7f + 0.3f * t.weight)});
    SoundLibrary::add(base + "strike", {[t] { return enemyStrike(t); }, 0.85f});
    SoundLibrary::add(base + "shout", {[t] { return enemyShout(t); }, 0.9f});
    SoundLibrary::add(base + "hurt", {[t] { return enemyHurt(t); }, 0.75f});
    SoundLibrary::add(base + "death", {[t] { return enemyDeath(t); }, 0.85f});
  }
  SoundLibrary::add("enemy.burner.fire", {fireBreath, 0.8f});
}

}  // namespace

void registerGameSounds() {
  static bool registered = false;
  if (registered) return;
  registered = true;

  using namespace recipes;
  // The second number is each sound's loudness relative to the loudest ones.
  const std::pair<const char*, SoundRecipe> sounds[] = {
      {"gun.pistol.shot", {[] { return shot(Gun::Pistol); }, 0.9f}},
      {"gun.shotgun.shot", {[] { return shot(Gun::Shotgun); }, 0.98f}},
      {"gun.rifle.shot", {[] { return shot(Gun::Rifle); }, 0.95f}},
      {"gun.smg.shot", {[] { return shot(Gun::Smg); }, 0.85f}},
      {"gun.sniper.shot", {[] { return shot(Gun::Sniper); }, 0.98f}},
      {"gun.machinegun.shot", {[] { return shot(Gun::MachineGun); }, 0.95f}},
      {"gun.dryclick", {dryClick, 0.6f}},
      {"gun.magazine.out", {magazineOut, 0.6f}},
      {"gun.pistol.magazine.out", {[] { return magazineOutSized(0.75f); }, 0.55f}},
      {"gun.smg.magazine.out", {[] { return magazineOutSized(0.88f); }, 0.6f}},
      {"gun.reload.grab", {reloadGrab, 0.45f}},
      {"gun.magazine.in", {magazineIn, 0.7f}},
      {"gun.pistol.magazine.in", {[] { return magazineInSized(0.75f); }, 0.65f}},
      {"gun.smg.magazine.in", {[] { return magazineInSized(0.88f); }, 0.7f}},
      {"gun.bolt", {bolt, 0.7f}},
      {"gun.smg.bolt", {[] { return boltSized(0.8f); }, 0.65f}},
      {"gun.slide", {slide, 0.7f}},
      {"gun.pump", {pump, 0.75f}},
      {"gun.shell.insert", {shellInsert, 0.6f}},
      {"gun.launcher.shot", {launcherShot, 0.95f}},
      {"gun.launcher.open", {launcherOpen, 0.65f}},
      {"gun.launcher.load", {launcherLoad, 0.6f}},
      {"gun.launcher.close", {launcherClose, 0.7f}},
      {"gun.sniper.bolt", {boltAction, 0.7f}},
      {"weapon.explosion", {explosion, 1.f}},
      {"weapon.knife.swing", {knifeSwing, 0.6f}},
      {"weapon.knife.draw", {knifeDraw, 0.5f}},
      {"weapon.knife.hit", {knifeHit, 0.8f}},
      {"hit.headshot", {headshot, 0.8f}},
      {"weapon.grenade.pin", {grenadePin, 0.55f}},
      {"weapon.grenade.throw", {grenadeThrow, 0.6f}},
      {"player.footstep.walk", {[] { return footstep(false); }, 0.45f}},
      {"player.footstep.walk.1", {[] { return footstep(false, 1); }, 0.45f}},
      {"player.footstep.walk.2", {[] { return footstep(false, 2); }, 0.45f}},
      {"player.footstep.walk.3", {[] { return footstep(false, 3); }, 0.45f}},
      {"player.footstep.run", {[] { return footstep(true); }, 0.55f}},
      {"player.footstep.run.1", {[] { return footstep(true, 1); }, 0.55f}},
      {"player.footstep.run.2", {[] { return footstep(true, 2); }, 0.55f}},
      {"player.footstep.run.3", {[] { return footstep(true, 3); }, 0.55f}},
      {"player.jump", {jump, 0.5f}},
      {"player.landing", {landing, 0.7f}},
      {"player.hurt", {playerHurt, 0.8f}},
      {"zombie.groan", {zombieGroan, 0.8f}},
      {"zombie.strike", {zombieStrike, 0.85f}},
      {"zombie.death", {zombieDeath, 0.85f}},
      {"ui.click", {uiClick, 0.5f}},
      {"world.switch", {lightSwitch, 0.6f}},
      {"ui.popup", {popupOpen, 0.5f}},
      {"ui.level.complete", {levelComplete, 0.75f}},
      {"ui.countdown.prepare", {prepareCue, 0.7f}},
      {"ui.countdown.beep", {beep, 0.5f}},
      {"ui.countdown.fight", {fightCue, 0.85f}},
      // Music sits well under the effects so shots and zombies cut through it.
      {"music.main", {musicLoop, 0.32f, 2}},
  };
  for (const auto& [name, recipe] : sounds) SoundLibrary::add(name, recipe);
  registerEnemySounds();
}

}  // namespace gf::game
