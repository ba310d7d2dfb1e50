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

// How long each recipe's sound lasts, in seconds (the recipe builds exactly
// that many frames): a clip's length, which the music and sound timers need,
// is known from these without making its samples.
namespace seconds {
float shot(Gun gun);
inline constexpr float footstep(bool running) {
  return running ? 0.22f : 0.3f;
}
inline constexpr float enemyStep(const Throat& throat) {
  return 0.2f + 0.2f * throat.weight;
}
float musicLoop();
inline constexpr float dryClick() {
  return 0.15f;
}
inline constexpr float magazineOut() {
  return 0.45f;
}
inline constexpr float reloadGrab() {
  return 0.3f;
}
inline constexpr float magazineIn() {
  return 0.4f;
}
inline constexpr float bolt() {
  return 0.55f;
}
inline constexpr float slide() {
  return 0.35f;
}
inline constexpr float pump() {
  return 0.5f;
}
inline constexpr float shellInsert() {
  return 0.25f;
}
inline constexpr float launcherShot() {
  return 0.9f;
}
inline constexpr float launcherOpen() {
  return 0.4f;
}
inline constexpr float launcherLoad() {
  return 0.35f;
}
inline constexpr float launcherClose() {
  return 0.35f;
}
inline constexpr float boltAction() {
  return 0.8f;
}
inline constexpr float explosion() {
  return 2.6f;
}
inline constexpr float knifeSwing() {
  return 0.35f;
}
inline constexpr float knifeDraw() {
  return 0.3f;
}
inline constexpr float knifeHit() {
  return 0.3f;
}
inline constexpr float grenadePin() {
  return 0.35f;
}
inline constexpr float grenadeThrow() {
  return 0.45f;
}
inline constexpr float jump() {
  return 0.45f;
}
inline constexpr float landing() {
  return 0.5f;
}
inline constexpr float playerHurt() {
  return 0.55f;
}
inline constexpr float headshot() {
  return 0.4f;
}
inline constexpr float enemyStrike() {
  return 0.7f;
}
inline constexpr float enemyShout() {
  return 1.6f;
}
inline constexpr float enemyHurt() {
  return 0.45f;
}
inline constexpr float enemyDeath() {
  return 2.2f;
}
inline constexpr float fireBreath() {
  return 1.2f;
}
inline constexpr float uiClick() {
  return 0.08f;
}
inline constexpr float popupOpen() {
  return 0.45f;
}
inline constexpr float levelComplete() {
  return 2.4f;
}
inline constexpr float beep() {
  return 0.2f;
}
inline constexpr float prepareCue() {
  return 2.f;
}
inline constexpr float fightCue() {
  return 1.6f;
}
inline constexpr float lightSwitch() {
  return 0.16f;
}
inline constexpr float zombieGroan() {
  return 1.7f;
}
inline constexpr float zombieStrike() {
  return 0.75f;
}
inline constexpr float zombieDeath() {
  return 2.3f;
}
}  // namespace seconds

}  // namespace gf::game::recipes
