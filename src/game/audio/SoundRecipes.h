#pragma once

#include "platform/audio/Synth.h"

// The game's sounds, one function each. Mono unless said otherwise;
// registerGameSounds() hands them to the sound library, which normalises and
// wraps them as clips.
namespace gf::game::recipes {

using synth::Buffer;

enum class Gun { Pistol, Shotgun, Rifle, Smg, Sniper, MachineGun };
Buffer shot(Gun gun);
Buffer dryClick();
Buffer magazineOut();
// `size` scales the part: below 1 a smaller, higher-pitched magazine or bolt.
Buffer magazineOutSized(float size);
Buffer reloadGrab();
Buffer magazineIn();
Buffer magazineInSized(float size);
Buffer bolt();
Buffer boltSized(float size);
Buffer slide();
Buffer pump();
Buffer shellInsert();
Buffer launcherShot();
Buffer launcherOpen();
Buffer launcherLoad();
Buffer launcherClose();
Buffer boltAction();

Buffer explosion();
Buffer knifeSwing();
Buffer knifeDraw();
Buffer knifeHit();
// A round into a zombie's head.
Buffer headshot();
Buffer grenadePin();
Buffer grenadeThrow();
// Variants 0..3 of one step differ in weight and grit, so a walk never
// sounds like one sample looped.
Buffer footstep(bool running, int variant = 0);
Buffer jump();
Buffer landing();
// A blow taken: the thud and the grunt it knocks out.
Buffer playerHurt();

Buffer zombieGroan();
Buffer zombieStrike();
Buffer zombieDeath();

// The behaviour-driven enemies share their sounds' shapes; each kind's
// throat sizes them.
struct Throat {
  float pitch = 1;     // scales the voice's pitch
  float formants = 1;  // scales its vowels: below 1 a bigger chest
  float creak = 0.7f;  // rasp of the voice
  float weight = 1;    // heaviness of the feet and the fall
  uint32_t seed = 500;
};
Buffer enemyStep(const Throat& throat);
Buffer enemyStrike(const Throat& throat);
Buffer enemyShout(const Throat& throat);
Buffer enemyHurt(const Throat& throat);
Buffer enemyDeath(const Throat& throat);
Buffer fireBreath();

Buffer uiClick();
Buffer lightSwitch();
Buffer popupOpen();
Buffer levelComplete();
Buffer beep();
Buffer prepareCue();
Buffer fightCue();

// Interleaved stereo; it loops without a seam.
Buffer musicLoop();

}  // namespace gf::game::recipes
