/*
 * Builds three creature sounds entirely from synthesis, with no recorded samples. Each function
 * starts from a silent buffer, mixes a voiced throat over it with noise, thump or crackle layers
 * at their own start times and gains, then shapes the sum. The layers overlap on purpose, so
 * changing one start time shifts how a cry meets its impact. Soft clipping comes after all the
 * mixing, because it has to act on the summed signal.
 */
#include "game/audio/SoundRecipes.h"
#include "platform/audio/SoundParts.h"

namespace gf::game::recipes {

using namespace gf::synth;

namespace {
// A throat that is not quite alive: low, rough, irregular pulses.
const VoiceStyle kUndead{.jitter = 0.05f, .creak = 0.7f, .bandwidth = 1.8f, .brightness = 1400};
}  // namespace

// The rattle starts at 0.1 and lasts 1.5 seconds, so it ends at 1.6, the time of the voice's last
// key. Move them together.
Buffer zombieGroan() {
  const float length = seconds::zombieGroan();
  Buffer out = silence(length);
  // "uhhh-aaah-ohh", pitch sagging as the air runs out.
  mixInto(out,
          formantVoice(length,
                       {{0.f, 80, 0.f, 550, 1150, 2400, 0.2f, 0.f, 2000},
                        {0.18f, 88, 1.f, 600, 1200, 2450, 0.3f, 0.f, 2000},
                        {0.7f, 84, 1.f, 760, 1120, 2500, 0.35f, 0.f, 2000},
                        {1.2f, 74, 0.85f, 520, 880, 2350, 0.4f, 0.f, 2000},
                        {1.6f, 66, 0.f, 450, 800, 2300, 0.3f, 0.f, 2000}},
                       kUndead, 401),
          0, 1.f);
  // Wet rattle in the chest.
  mixInto(out,
          crackle(
              1.5f, 60, 400, [](float t) { return bell(t, 0.8f, 1.5f); }, 402),
          0.1f, 0.35f);
  // Order matters here: clipping a lopsided wave can leave a constant offset, so the offset is
  // removed afterwards. The fade runs last, so that nothing shifts the tail away from silence
  // again.
  softClip(out, 1.6f);
  removeDc(out);
  fadeOut(out, 0.15f);
  return out;
}

Buffer zombieStrike() {
  const float length = seconds::zombieStrike();
  Buffer out = silence(length);
  // A snarl on the wind-up...
  mixInto(out,
          formantVoice(0.45f,
                       {{0.f, 120, 0.f, 700, 1300, 2600, 0.3f, 0.f, 2500},
                        {0.05f, 135, 1.f, 780, 1250, 2600, 0.6f, 0.1f, 2500},
                        {0.3f, 110, 0.8f, 720, 1150, 2500, 0.6f, 0.f, 2500},
                        {0.45f, 95, 0.f, 600, 1000, 2400, 0.3f, 0.f, 2500}},
                       {.jitter = 0.06f, .creak = 0.85f, .bandwidth = 2.f, .brightness = 1900}, 411),
          0, 0.9f);
  // ...the arm swinging through the air, and the blow landing.
  mixInto(out,
          filteredNoise(
              0.25f, 412, Band::Band, 2.f, [](float t) { return 500.f + 1500.f * bell(t, 0.1f, 0.25f); },
              [](float t) { return bell(t, 0.1f, 0.25f); }),
          0.08f, 0.5f);
  // The blow lands at 0.3 while the 0.45 second snarl is still sounding. The thump gives the
  // weight and the low noise below, starting at the same moment, gives the slap, so both start
  // times must stay equal.
  mixInto(out, thump(0.3f, 140, 60, 0.03f, 0.05f), 0.3f, 1.f);
  mixInto(out,
          filteredNoise(
              0.2f, 413, Band::Low, 0.7f, [](float) { return 1800.f; },
              [](float t) { return attackDecay(t, 0.001f, 0.03f); }),
          0.3f, 0.7f);
  softClip(out, 1.8f);
  return out;
}

Buffer zombieDeath() {
  const float length = seconds::zombieDeath();
  Buffer out = silence(length);
  // A choked howl falling away into a last breath...
  mixInto(out,
          formantVoice(1.7f,
                       {{0.f, 150, 0.f, 750, 1250, 2600, 0.3f, 0.f, 2000},
                        {0.06f, 160, 1.f, 800, 1250, 2600, 0.4f, 0.f, 2000},
                        {0.5f, 115, 0.9f, 700, 1100, 2500, 0.5f, 0.f, 2000},
                        {1.1f, 70, 0.6f, 450, 800, 2300, 0.6f, 0.f, 2000},
                        {1.7f, 50, 0.f, 350, 700, 2200, 0.3f, 0.f, 2000}},
                       {.jitter = 0.06f, .creak = 0.9f, .bandwidth = 2.f, .brightness = 1500}, 421),
          0, 1.f);
  // ...then the body hitting the ground.
  mixInto(out, thump(0.5f, 95, 35, 0.08f, 0.1f, 0.003f), 1.6f, 0.9f);
  // The ground noise shares the thump's 1.6 start, 0.1 seconds before the howl ends. Its filter
  // glides from 1800 to 400, so the impact dulls as it dies.
  mixInto(out,
          filteredNoise(
              0.5f, 422, Band::Low, 0.7f, [](float t) { return glide(t, 0.1f, 1800, 400); },
              [](float t) { return attackDecay(t, 0.002f, 0.08f); }),
          1.6f, 0.6f);
  // Debris trails the impact by a hundredth of a second and can sound until 2.11, which the buffer
  // length has to allow for.
  mixInto(out,
          crackle(
              0.5f, 400, 2500, [](float t) { return expDecay(t, 0.12f); }, 423),
          1.61f, 0.3f);
  softClip(out, 1.5f);
  fadeOut(out, 0.3f);
  return out;
}

}  // namespace gf::game::recipes
