/*
 * Fills the engine's sound library with named recipes, each made of a function that synthesizes
 * the buffer, a loudness, a channel count and a length in seconds. registerGameSounds() is the
 * entry point: it adds a fixed table of guns, weapons, player, zombie, interface and music sounds,
 * then calls registerEnemySounds(), which builds its names and recipes from a small table of
 * throats. A static flag lets this happen once per process. The lengths come from the seconds::
 * functions, which the recipes shown here also use to size their buffers, so an entry and its
 * buffer stay in step.
 */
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
  // The name becomes the middle part of the library key, so renaming a kind changes the keys that
  // callers must ask for.
  struct Kind {
    const char* name;
    Throat throat;
  };
  // The seeds lie 100 apart because the enemy recipes add offsets of up to 40 to them. Ghoul noise
  // thus stays within 500 to 540 and brute noise within 600 to 640; a new kind needs a gap of its
  // own to avoid repeating another's noise.
  const Kind kinds[] = {
      {"ghoul", {.pitch = 1.f, .formants = 1.f, .creak = 0.75f, .weight = 1.f, .seed = 500}},
      {"brute", {.pitch = 0.55f, .formants = 0.72f, .creak = 0.9f, .weight = 2.f, .seed = 600}},
      {"runner", {.pitch = 1.7f, .formants = 1.3f, .creak = 0.5f, .weight = 0.6f, .seed = 700}},
      {"burner", {.pitch = 0.8f, .formants = 0.9f, .creak = 0.95f, .weight = 1.2f, .seed = 800}},
  };
  for (const Kind& k : kinds) {
    const std::string base = std::string("enemy.") + k.name + ".";
    // The lambdas below capture this copy by value, so they hold no reference to the local table,
    // which is gone once the function returns.
    const Throat t = k.throat;
    // Heavier kinds step louder: weight 2 gives 0.5 * (0.7 + 0.6) = 0.65, weight 1 gives 0.5 and
    // weight 0.6 gives 0.44. The step is also the one enemy sound whose length depends on the
    // throat, so the same throat must go to both the recipe and seconds::enemyStep().
    SoundLibrary::add(base + "step", {[t] { return enemyStep(t); }, 0.5f * (0.7f + 0.3f * t.weight), 1,
                                      seconds::enemyStep(t)});
    SoundLibrary::add(base + "strike", {[t] { return enemyStrike(t); }, 0.85f, 1, seconds::enemyStrike()});
    SoundLibrary::add(base + "shout", {[t] { return enemyShout(t); }, 0.9f, 1, seconds::enemyShout()});
    SoundLibrary::add(base + "hurt", {[t] { return enemyHurt(t); }, 0.75f, 1, seconds::enemyHurt()});
    SoundLibrary::add(base + "death", {[t] { return enemyDeath(t); }, 0.85f, 1, seconds::enemyDeath()});
  }
  // This sound belongs to the burner alone and needs no throat, so the function is passed
  // directly. It brings the enemy entries to 21: four kinds with five sounds each, plus this one.
  SoundLibrary::add("enemy.burner.fire", {fireBreath, 0.8f, 1, seconds::fireBreath()});
}

}  // namespace

void registerGameSounds() {
  // The flag lives as long as the process and is never reset, so a change of scene does not
  // register the names again.
  static bool registered = false;
  if (registered) return;
  // Set before the work starts, so a nested call during registration would return at once instead
  // of adding entries twice.
  registered = true;

  using namespace recipes;
  // The second number is each sound's loudness relative to the loudest ones,
  // then its channels and its length.
  const std::pair<const char*, SoundRecipe> sounds[] = {
      {"gun.pistol.shot", {[] { return shot(Gun::Pistol); }, 0.9f, 1, seconds::shot(Gun::Pistol)}},
      {"gun.shotgun.shot", {[] { return shot(Gun::Shotgun); }, 0.98f, 1, seconds::shot(Gun::Shotgun)}},
      {"gun.rifle.shot", {[] { return shot(Gun::Rifle); }, 0.95f, 1, seconds::shot(Gun::Rifle)}},
      {"gun.smg.shot", {[] { return shot(Gun::Smg); }, 0.85f, 1, seconds::shot(Gun::Smg)}},
      {"gun.sniper.shot", {[] { return shot(Gun::Sniper); }, 0.98f, 1, seconds::shot(Gun::Sniper)}},
      {"gun.machinegun.shot",
       {[] { return shot(Gun::MachineGun); }, 0.95f, 1, seconds::shot(Gun::MachineGun)}},
      {"gun.dryclick", {dryClick, 0.6f, 1, seconds::dryClick()}},
      {"gun.magazine.out", {magazineOut, 0.6f, 1, seconds::magazineOut()}},
      {"gun.pistol.magazine.out", {[] { return magazineOutSized(0.75f); }, 0.55f, 1, seconds::magazineOut()}},
      {"gun.smg.magazine.out", {[] { return magazineOutSized(0.88f); }, 0.6f, 1, seconds::magazineOut()}},
      {"gun.reload.grab", {reloadGrab, 0.45f, 1, seconds::reloadGrab()}},
      {"gun.magazine.in", {magazineIn, 0.7f, 1, seconds::magazineIn()}},
      {"gun.pistol.magazine.in", {[] { return magazineInSized(0.75f); }, 0.65f, 1, seconds::magazineIn()}},
      {"gun.smg.magazine.in", {[] { return magazineInSized(0.88f); }, 0.7f, 1, seconds::magazineIn()}},
      {"gun.bolt", {bolt, 0.7f, 1, seconds::bolt()}},
      {"gun.smg.bolt", {[] { return boltSized(0.8f); }, 0.65f, 1, seconds::bolt()}},
      {"gun.slide", {slide, 0.7f, 1, seconds::slide()}},
      {"gun.pump", {pump, 0.75f, 1, seconds::pump()}},
      {"gun.shell.insert", {shellInsert, 0.6f, 1, seconds::shellInsert()}},
      {"gun.launcher.shot", {launcherShot, 0.95f, 1, seconds::launcherShot()}},
      {"gun.launcher.open", {launcherOpen, 0.65f, 1, seconds::launcherOpen()}},
      {"gun.launcher.load", {launcherLoad, 0.6f, 1, seconds::launcherLoad()}},
      {"gun.launcher.close", {launcherClose, 0.7f, 1, seconds::launcherClose()}},
      {"gun.sniper.bolt", {boltAction, 0.7f, 1, seconds::boltAction()}},
      {"weapon.explosion", {explosion, 1.f, 1, seconds::explosion()}},
      {"weapon.knife.swing", {knifeSwing, 0.6f, 1, seconds::knifeSwing()}},
      {"weapon.knife.draw", {knifeDraw, 0.5f, 1, seconds::knifeDraw()}},
      {"weapon.knife.hit", {knifeHit, 0.8f, 1, seconds::knifeHit()}},
      {"hit.headshot", {headshot, 0.8f, 1, seconds::headshot()}},
      {"weapon.grenade.pin", {grenadePin, 0.55f, 1, seconds::grenadePin()}},
      {"weapon.grenade.throw", {grenadeThrow, 0.6f, 1, seconds::grenadeThrow()}},
      {"player.footstep.walk", {[] { return footstep(false); }, 0.45f, 1, seconds::footstep(false)}},
      {"player.footstep.walk.1", {[] { return footstep(false, 1); }, 0.45f, 1, seconds::footstep(false)}},
      {"player.footstep.walk.2", {[] { return footstep(false, 2); }, 0.45f, 1, seconds::footstep(false)}},
      {"player.footstep.walk.3", {[] { return footstep(false, 3); }, 0.45f, 1, seconds::footstep(false)}},
      {"player.footstep.run", {[] { return footstep(true); }, 0.55f, 1, seconds::footstep(true)}},
      {"player.footstep.run.1", {[] { return footstep(true, 1); }, 0.55f, 1, seconds::footstep(true)}},
      {"player.footstep.run.2", {[] { return footstep(true, 2); }, 0.55f, 1, seconds::footstep(true)}},
      {"player.footstep.run.3", {[] { return footstep(true, 3); }, 0.55f, 1, seconds::footstep(true)}},
      {"player.jump", {jump, 0.5f, 1, seconds::jump()}},
      {"player.landing", {landing, 0.7f, 1, seconds::landing()}},
      {"player.hurt", {playerHurt, 0.8f, 1, seconds::playerHurt()}},
      {"zombie.groan", {zombieGroan, 0.8f, 1, seconds::zombieGroan()}},
      {"zombie.strike", {zombieStrike, 0.85f, 1, seconds::zombieStrike()}},
      {"zombie.death", {zombieDeath, 0.85f, 1, seconds::zombieDeath()}},
      {"ui.click", {uiClick, 0.5f, 1, seconds::uiClick()}},
      {"world.switch", {lightSwitch, 0.6f, 1, seconds::lightSwitch()}},
      {"ui.popup", {popupOpen, 0.5f, 1, seconds::popupOpen()}},
      {"ui.level.complete", {levelComplete, 0.75f, 1, seconds::levelComplete()}},
      {"ui.countdown.prepare", {prepareCue, 0.7f, 1, seconds::prepareCue()}},
      {"ui.countdown.beep", {beep, 0.5f, 1, seconds::beep()}},
      {"ui.countdown.fight", {fightCue, 0.85f, 1, seconds::fightCue()}},
      // Music sits well under the effects so shots and zombies cut through it.
      {"music.main", {musicLoop, 0.32f, 2, seconds::musicLoop()}},
  };
  // The numbered footstep variants reuse the length of the plain step, since the variant changes
  // pitch, grit and seed but not duration. The music entry is the one with two channels, matching
  // the interleaved left and right samples that musicLoop() returns.
  for (const auto& [name, recipe] : sounds) SoundLibrary::add(name, recipe);
  registerEnemySounds();
}

}  // namespace gf::game
