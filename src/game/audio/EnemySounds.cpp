/*
 * Synthesizes the enemies' steps, blows, shouts, yelps and deaths, plus a jet of fire, building a
 * new sample buffer on each call. A recipe allocates silence of the length its seconds::
 * counterpart gives, mixes in layers of voice, noise, crackle or thump at chosen start times and
 * gains, and in most cases shapes the sum last. A Throat is what makes one recipe sound like
 * different bodies: shaped() bends the vowel path, styleOf() sets the timbre, the weight drives
 * the thuds and the seed separates the noise.
 */
#include "game/audio/SoundRecipes.h"
#include "platform/audio/SoundParts.h"

namespace gf::game::recipes {

using namespace gf::synth;

namespace {

// Scales a vowel path to a throat: lower pitch and formants for a bigger
// body, higher for a smaller one.
std::vector<VoiceKey> shaped(std::vector<VoiceKey> keys, const Throat& throat) {
  // The keys arrive by value, so the scaled copy is returned and the caller's path stays intact.
  // With pitch 0.55 and formants 0.72, a key at 200 Hz with a first formant of 850 becomes 110 and
  // 612; its timing is unchanged.
  for (VoiceKey& k : keys) {
    k.f0 *= throat.pitch;
    k.f1 *= throat.formants;
    k.f2 *= throat.formants;
    k.f3 *= throat.formants;
  }
  return keys;
}

// Jitter and bandwidth are shared by all throats. Brightness follows the formants, so 0.72 gives
// 1152 and 1.3 gives 2080.
VoiceStyle styleOf(const Throat& throat) {
  return {.jitter = 0.05f, .creak = throat.creak, .bandwidth = 1.9f, .brightness = 1600 * throat.formants};
}

}  // namespace

Buffer enemyStep(const Throat& throat) {
  // The weight is a divisor below, so it must not be zero. A weight of 2 gives the thump 0.4 s and
  // 110 Hz with the noise cutoff at 1350; a weight of 0.6 gives 0.19 s, about 203 Hz and 2400.
  const float w = throat.weight;
  const float length = seconds::enemyStep(throat);
  Buffer out = silence(length);
  // A bare, dragging foot: heavier bodies land lower and longer.
  mixInto(out, thump(0.1f + 0.15f * w, 70 + 80 / w, 35, 0.03f, 0.02f + 0.03f * w), 0, 0.8f + 0.2f * w);
  mixInto(out,
          filteredNoise(
              length, throat.seed + 1, Band::Low, 0.8f, [=](float) { return 900.f + 900.f / w; },
              [=](float t) { return attackDecay(t, 0.004f, 0.04f + 0.03f * w); }),
          0.01f, 0.5f);
  mixInto(out,
          crackle(
              0.12f, 250, 2400, [](float t) { return expDecay(t, 0.04f); }, throat.seed + 2),
          0.02f, 0.25f);
  return out;
}

Buffer enemyStrike(const Throat& throat) {
  const float length = seconds::enemyStrike();
  Buffer out = silence(length);
  // A grunt of effort, the swing through the air, the impact.
  mixInto(out,
          formantVoice(0.4f,
                       shaped({{0.f, 110, 0.f, 700, 1250, 2500, 0.4f, 0.f, 2500},
                               {0.04f, 125, 1.f, 760, 1200, 2550, 0.6f, 0.1f, 2500},
                               {0.4f, 90, 0.f, 600, 1000, 2400, 0.3f, 0.f, 2500}},
                              throat),
                       styleOf(throat), throat.seed + 10),
          0, 0.9f);
  // The swing starts at 0.12 s, inside the 0.4 s grunt, and swells around 0.22 s, ahead of the
  // impact at 0.3 s. These start times belong together.
  mixInto(out,
          filteredNoise(
              0.22f, throat.seed + 11, Band::Band, 2.f,
              [](float t) { return 600.f + 1600.f * bell(t, 0.1f, 0.22f); },
              [](float t) { return bell(t, 0.1f, 0.22f); }),
          0.12f, 0.55f);
  mixInto(out, thump(0.3f, 150 * throat.pitch, 55, 0.03f, 0.05f * throat.weight), 0.3f, 0.9f);
  softClip(out, 1.7f);
  return out;
}

Buffer enemyShout(const Throat& throat) {
  const float length = seconds::enemyShout();
  Buffer out = silence(length);
  // A long roar that swells and cracks: the call after a run of blows.
  mixInto(out,
          formantVoice(1.5f,
                       shaped({{0.f, 100, 0.f, 650, 1100, 2400, 0.4f, 0.f, 2000},
                               {0.12f, 135, 1.f, 820, 1300, 2600, 0.5f, 0.05f, 2000},
                               {0.7f, 150, 1.f, 880, 1250, 2650, 0.6f, 0.1f, 2000},
                               {1.2f, 115, 0.8f, 700, 1100, 2450, 0.6f, 0.f, 2000},
                               {1.5f, 80, 0.f, 500, 900, 2300, 0.3f, 0.f, 2000}},
                              throat),
                       styleOf(throat), throat.seed + 20),
          0, 1.f);
  mixInto(out,
          crackle(
              1.3f, 90, 500, [](float t) { return bell(t, 0.7f, 1.3f); }, throat.seed + 21),
          0.1f, 0.3f);
  softClip(out, 2.f);
  // Clipping an uneven wave can shift its average, so the offset is removed after it. The fade
  // comes last so that the buffer still ends in silence.
  removeDc(out);
  fadeOut(out, 0.15f);
  return out;
}

// playerHurt() also calls this with a throat of its own, so a change here alters the player's
// grunt too.
Buffer enemyHurt(const Throat& throat) {
  const float length = seconds::enemyHurt();
  Buffer out = silence(length);
  // A sharp yelp, cut off.
  mixInto(out,
          formantVoice(0.4f,
                       shaped({{0.f, 170, 0.f, 750, 1350, 2600, 0.3f, 0.f, 2500},
                               {0.02f, 200, 1.f, 850, 1400, 2700, 0.4f, 0.f, 2500},
                               {0.18f, 150, 0.7f, 700, 1200, 2500, 0.5f, 0.f, 2500},
                               {0.4f, 110, 0.f, 550, 1000, 2400, 0.2f, 0.f, 2500}},
                              throat),
                       styleOf(throat), throat.seed + 30),
          0, 1.f);
  softClip(out, 1.5f);
  removeDc(out);
  return out;
}

Buffer enemyDeath(const Throat& throat) {
  const float length = seconds::enemyDeath();
  Buffer out = silence(length);
  // A howl that sinks into a rattle, then the body on the ground.
  mixInto(out,
          formantVoice(1.6f,
                       shaped({{0.f, 150, 0.f, 760, 1250, 2600, 0.3f, 0.f, 2000},
                               {0.05f, 165, 1.f, 820, 1250, 2600, 0.4f, 0.f, 2000},
                               {0.6f, 110, 0.85f, 680, 1080, 2480, 0.5f, 0.f, 2000},
                               {1.2f, 65, 0.5f, 430, 780, 2300, 0.6f, 0.f, 2000},
                               {1.6f, 45, 0.f, 350, 700, 2200, 0.3f, 0.f, 2000}},
                              throat),
                       styleOf(throat), throat.seed + 40),
          0, 1.f);
  // The body lands at 1.5 s, just before the 1.6 s voice has died away. A weight of 2 gives 85 Hz,
  // a weight of 0.6 about 143 Hz; zero would divide by zero.
  mixInto(out, thump(0.5f, 60 + 50 / throat.weight, 30, 0.08f, 0.08f + 0.05f * throat.weight, 0.003f), 1.5f,
          0.9f);
  fadeOut(out, 0.1f);
  return out;
}

// Takes no throat: its seeds are fixed and lie outside the ranges the enemy voices use.
Buffer fireBreath() {
  const float length = seconds::fireBreath();
  Buffer out = silence(length);
  // The roar of a gas jet: broadband rush with a flickering crackle.
  mixInto(out,
          filteredNoise(
              length, 951, Band::Low, 0.6f, [](float t) { return 900.f + 700.f * bell(t, 0.3f, 1.2f); },
              [](float t) { return bell(t, 0.25f, 1.2f); }),
          0, 1.f);
  mixInto(out,
          filteredNoise(
              length, 952, Band::High, 0.7f, [](float) { return 3000.f; },
              [](float t) { return 0.4f * bell(t, 0.2f, 1.1f); }),
          0, 0.5f);
  mixInto(out,
          crackle(
              length, 120, 1800, [](float t) { return bell(t, 0.4f, 1.2f); }, 953),
          0, 0.5f);
  fadeOut(out, 0.2f);
  return out;
}

}  // namespace gf::game::recipes
