/*
 * Synthesises the weapon sounds from filtered noise, low thumps and struck-metal tones. Each
 * recipe takes a silent buffer as long as its function in the seconds namespace says, then mixes
 * short parts into it at set start times and gains. Gunshots share one path: layersFor supplies
 * the numbers for a gun, and shot turns them into layers, then levels, clips, echoes and fades the
 * sum. The handling sounds list their parts directly. Lengths are declared apart from the recipes,
 * so a part moved later or made longer must be checked against its sound's length.
 */
#include "game/audio/SoundRecipes.h"
#include "platform/audio/SoundParts.h"

#include <cmath>

namespace gf::game::recipes {

using namespace gf::synth;

namespace {

// A gunshot is four layers: the supersonic crack or muzzle snap, the low body
// of the blast, the broadband muzzle blast closing down, and the tail the
// surroundings throw back. The guns differ in how much of each they have.
struct ShotLayers {
  // In seconds. Both seconds::shot and shot read it, so the reported length and the built one
  // agree. The initialisers in layersFor must name the fields in this order, as C++ requires.
  float length;
  // High-passed noise: its level, filter frequency and decay time in seconds.
  float crackGain, crackHz, crackTau;
  // A thump whose pitch falls from bodyFrom to bodyTo in bodySweep seconds while it decays by
  // bodyTau.
  float bodyFrom, bodyTo, bodySweep, bodyTau, bodyGain;
  // Low-passed noise whose cutoff closes from blastCutFrom to blastCutTo within blastCutTime
  // seconds.
  float blastGain, blastTau, blastCutFrom, blastCutTo, blastCutTime;
  float tailGain, tailTau, tailHz;
  // Strength of the soft clip, applied after the mix has been brought to a peak of 1.
  float drive;
  // Pairs of delay in seconds and level; an empty list adds no echo.
  std::vector<std::pair<float, float>> echoTaps;
  // Guns that leave these out get zeros, and shot skips the layer when actionGain is 0.
  float actionAt = 0, actionGain = 0, actionHz = 0;  // the bolt cycling in automatic guns
};

ShotLayers layersFor(Gun gun) {
  switch (gun) {
    case Gun::Pistol:
      return {.length = 0.5f,
              .crackGain = 0.5f,
              .crackHz = 2500,
              .crackTau = 0.003f,
              .bodyFrom = 260,
              .bodyTo = 90,
              .bodySweep = 0.03f,
              .bodyTau = 0.035f,
              .bodyGain = 0.8f,
              .blastGain = 1.0f,
              .blastTau = 0.04f,
              .blastCutFrom = 6000,
              .blastCutTo = 900,
              .blastCutTime = 0.08f,
              .tailGain = 0.25f,
              .tailTau = 0.15f,
              .tailHz = 900,
              .drive = 1.5f,
              .echoTaps = {{0.11f, 0.12f}}};
    // A dull, heavy shot: the crack at 0.4 sits well under the 1.2 blast, and the body falls to 45
    // Hz.
    case Gun::Shotgun:
      return {.length = 1.1f,
              .crackGain = 0.4f,
              .crackHz = 1500,
              .crackTau = 0.005f,
              .bodyFrom = 140,
              .bodyTo = 45,
              .bodySweep = 0.08f,
              .bodyTau = 0.09f,
              .bodyGain = 1.0f,
              .blastGain = 1.2f,
              .blastTau = 0.09f,
              .blastCutFrom = 4500,
              .blastCutTo = 400,
              .blastCutTime = 0.25f,
              .tailGain = 0.4f,
              .tailTau = 0.35f,
              .tailHz = 500,
              .drive = 2.5f,
              .echoTaps = {{0.18f, 0.2f}, {0.42f, 0.1f}}};
    // Here the crack at 0.9 nearly matches the blast at 1.0, which makes the shot sharper than the
    // shotgun's.
    case Gun::Rifle:
      return {.length = 0.75f,
              .crackGain = 0.9f,
              .crackHz = 3500,
              .crackTau = 0.002f,
              .bodyFrom = 200,
              .bodyTo = 60,
              .bodySweep = 0.04f,
              .bodyTau = 0.05f,
              .bodyGain = 0.8f,
              .blastGain = 1.0f,
              .blastTau = 0.05f,
              .blastCutFrom = 7000,
              .blastCutTo = 1100,
              .blastCutTime = 0.1f,
              .tailGain = 0.35f,
              .tailTau = 0.22f,
              .tailHz = 1200,
              .drive = 2.0f,
              .echoTaps = {{0.15f, 0.15f}}};
    // The shortest shot, with a high body and no echoes, so that rapid fire stays distinct. The
    // action sounds from 0.045 s to 0.125 s, well inside the 0.3 s.
    case Gun::Smg:
      return {.length = 0.3f,
              .crackGain = 0.45f,
              .crackHz = 3000,
              .crackTau = 0.002f,
              .bodyFrom = 330,
              .bodyTo = 130,
              .bodySweep = 0.02f,
              .bodyTau = 0.022f,
              .bodyGain = 0.7f,
              .blastGain = 0.9f,
              .blastTau = 0.025f,
              .blastCutFrom = 8000,
              .blastCutTo = 1800,
              .blastCutTime = 0.05f,
              .tailGain = 0.15f,
              .tailTau = 0.07f,
              .tailHz = 1600,
              .drive = 1.8f,
              .echoTaps = {},
              .actionAt = 0.045f,
              .actionGain = 0.15f,
              .actionHz = 2400};
    // The length leaves room for the echoes: the last tap comes at 1.3 s, and the closing fade, a
    // quarter of 2.0 s, starts at 1.5 s.
    case Gun::Sniper:
      return {.length = 2.0f,
              .crackGain = 1.0f,
              .crackHz = 4000,
              .crackTau = 0.0025f,
              .bodyFrom = 120,
              .bodyTo = 35,
              .bodySweep = 0.1f,
              .bodyTau = 0.14f,
              .bodyGain = 1.0f,
              .blastGain = 1.2f,
              .blastTau = 0.08f,
              .blastCutFrom = 6000,
              .blastCutTo = 500,
              .blastCutTime = 0.3f,
              .tailGain = 0.5f,
              .tailTau = 0.6f,
              .tailHz = 700,
              .drive = 2.2f,
              .echoTaps = {{0.35f, 0.3f}, {0.8f, 0.15f}, {1.3f, 0.07f}}};
    // Driven hardest of the guns, at 3.0, with a lower action than the Smg's.
    case Gun::MachineGun:
      return {.length = 0.4f,
              .crackGain = 0.7f,
              .crackHz = 2500,
              .crackTau = 0.003f,
              .bodyFrom = 160,
              .bodyTo = 55,
              .bodySweep = 0.04f,
              .bodyTau = 0.05f,
              .bodyGain = 1.0f,
              .blastGain = 1.1f,
              .blastTau = 0.045f,
              .blastCutFrom = 5000,
              .blastCutTo = 700,
              .blastCutTime = 0.08f,
              .tailGain = 0.3f,
              .tailTau = 0.1f,
              .tailHz = 800,
              .drive = 3.0f,
              .echoTaps = {},
              .actionAt = 0.06f,
              .actionGain = 0.2f,
              .actionHz = 1600};
  }
  // Reached when the value matches no enumerator. Pistol has its own case, so the call can't
  // recurse further.
  return layersFor(Gun::Pistol);
}

}  // namespace

float seconds::shot(Gun gun) {
  return layersFor(gun).length;
}

// Builds the layers at their own gains and then shapes the sum. The order of the closing steps
// matters, since each one works on what the previous one left.
Buffer shot(Gun gun) {
  const ShotLayers s = layersFor(gun);
  // Each gun uses seeds from this one up to seed + 3. Steps of 7 keep them apart: the pistol has
  // 101 to 104, the shotgun 108 to 111.
  const uint32_t seed = 101 + static_cast<uint32_t>(gun) * 7;
  Buffer out = silence(s.length);
  mixInto(out,
          filteredNoise(
              0.05f, seed, Band::High, 0.7f, [&](float) { return s.crackHz; },
              [&](float t) { return expDecay(t, s.crackTau); }),
          0, s.crackGain);
  mixInto(out, thump(s.length, s.bodyFrom, s.bodyTo, s.bodySweep, s.bodyTau), 0, s.bodyGain);
  mixInto(out,
          filteredNoise(
              s.length, seed + 1, Band::Low, 0.8f,
              [&](float t) { return glide(t, s.blastCutTime, s.blastCutFrom, s.blastCutTo); },
              [&](float t) { return attackDecay(t, 0.0005f, s.blastTau); }),
          0, s.blastGain);
  mixInto(out,
          filteredNoise(
              s.length, seed + 2, Band::Band, 0.9f, [&](float) { return s.tailHz; },
              [&](float t) { return attackDecay(t, 0.01f, s.tailTau); }),
          0, s.tailGain);
  // The second partial lies at 1.63 times the first, 3912 Hz over 2400 Hz for the Smg. A ratio
  // that isn't whole sounds like metal rather than a musical note.
  if (s.actionGain > 0)
    mixInto(out,
            metalHit(0.08f, {{s.actionHz, 1, 0.012f}, {s.actionHz * 1.63f, 0.6f, 0.008f}}, 0.5f, seed + 3),
            s.actionAt, s.actionGain);
  // Levelled before clipping, so drive bites equally whatever the layer gains add up to.
  normalize(out, 1.f);
  softClip(out, s.drive);
  // Added after the clip, so the echoes repeat the finished shot instead of being squashed
  // together with it.
  echoes(out, s.echoTaps);
  // Comes last so that it also brings the echoes down to silence by the end of the buffer.
  fadeOut(out, s.length * 0.25f);
  return out;
}

Buffer dryClick() {
  Buffer out = silence(seconds::dryClick());
  // The hammer falls on an empty chamber: one hard tick and a spring's ring.
  mixInto(out, metalHit(0.1f, {{3100, 0.5f, 0.006f}, {4700, 0.4f, 0.004f}, {6900, 0.25f, 0.003f}}, 0.8f, 201),
          0);
  // The spring: a faint tone at 1900 Hz whose decay of 0.02 s outlasts the tick's partials.
  mixInto(out, metalHit(0.1f, {{1900, 0.1f, 0.02f}}, 0.f, 202), 0.002f);
  mixInto(out, metalHit(0.05f, {{5200, 0.2f, 0.003f}}, 0.3f, 203), 0.035f, 0.4f);
  return out;
}

namespace {
// Band-passed noise with a centre sliding from hzFrom to hzTo, for parts rubbing along each other.
// The swell is scaled to the duration, with its peak at 35 percent, so a 0.12 s scrape peaks at
// about 0.04 s.
Buffer scrape(float seconds, float hzFrom, float hzTo, float q, uint32_t seed) {
  return filteredNoise(
      seconds, seed, Band::Band, q, [=](float t) { return glide(t, seconds, hzFrom, hzTo); },
      [=](float t) { return bell(t, seconds * 0.35f, seconds); });
}
}  // namespace

Buffer magazineOut() {
  return magazineOutSized(1);
}

// Frequencies are divided by size, so 0.5 turns the 2600 Hz catch into 5200 Hz; size must be above
// zero. Timings and total length don't change with it, which lets seconds::magazineOut serve each
// size.
Buffer magazineOutSized(float size) {
  Buffer out = silence(seconds::magazineOut());
  mixInto(out, metalHit(0.05f, {{2600 / size, 0.3f, 0.008f}, {4100 / size, 0.2f, 0.005f}}, 0.4f, 211),
          0);  // catch pressed
  // Runs from 0.01 s to 0.13 s, ending just as the magazine comes free with the metal hit below.
  mixInto(out, scrape(0.12f, 2500 / size, 3500 / size, 3, 212), 0.01f, 0.4f);
  mixInto(
      out,
      metalHit(0.2f, {{1250 / size, 0.5f, 0.03f}, {2650 / size, 0.35f, 0.02f}, {4100 / size, 0.25f, 0.012f}},
               0.6f, 213),
      0.13f);
  mixInto(out, thump(0.1f, 300 / size, 200 / size, 0.02f, 0.02f), 0.13f, 0.3f);
  return out;
}

// The hand going to the belt for a fresh magazine or a shell: cloth and a
// soft knock, quiet under the metal of the reload itself.
Buffer reloadGrab() {
  Buffer out = silence(seconds::reloadGrab());
  mixInto(out, scrape(0.18f, 900, 600, 2, 231), 0, 0.25f);
  // The knock falls at 0.12 s, while the 0.18 s of cloth is still sounding.
  mixInto(out, thump(0.08f, 180, 120, 0.01f, 0.03f), 0.12f, 0.3f);
  return out;
}

Buffer magazineIn() {
  return magazineInSized(1);
}

Buffer magazineInSized(float size) {
  Buffer out = silence(seconds::magazineIn());
  // The magazine slides for 0.08 s, hits home at 0.09 s, and the latch follows at 0.105 s. The
  // thump and the metal hit share a start time so they are heard as one impact.
  mixInto(out, scrape(0.08f, 3000 / size, 2000 / size, 3, 221), 0, 0.35f);
  mixInto(out, thump(0.12f, 220 / size, 150 / size, 0.02f, 0.025f), 0.09f, 0.6f);
  mixInto(out,
          metalHit(0.2f, {{900 / size, 0.4f, 0.03f}, {1900 / size, 0.3f, 0.02f}, {3300 / size, 0.25f, 0.01f}},
                   0.9f, 222),
          0.09f);
  mixInto(out, metalHit(0.06f, {{4500 / size, 0.3f, 0.006f}}, 0.4f, 223), 0.105f);  // the latch catching
  return out;
}

Buffer bolt() {
  return boltSized(1);
}

// As with the magazines, size divides the frequencies and leaves the timing alone. The pull ends
// at 0.12 s, and a short gap comes before the bolt slams at 0.22 s.
Buffer boltSized(float size) {
  Buffer out = silence(seconds::bolt());
  mixInto(out, metalHit(0.06f, {{2000 / size, 0.4f, 0.01f}, {3400 / size, 0.3f, 0.008f}}, 0.5f, 231), 0);
  mixInto(out, scrape(0.11f, 1800 / size, 2600 / size, 4, 232), 0.01f, 0.35f);
  mixInto(out,
          metalHit(0.3f,
                   {{1100 / size, 0.6f, 0.05f},
                    {2300 / size, 0.4f, 0.03f},
                    {3700 / size, 0.3f, 0.02f},
                    {5200 / size, 0.2f, 0.01f}},
                   1.f, 233),
          0.22f);
  // Starts with the slam above to give it weight; move the two together.
  mixInto(out, thump(0.1f, 180 / size, 120 / size, 0.02f, 0.03f), 0.22f, 0.5f);
  return out;
}

Buffer slide() {
  Buffer out = silence(seconds::slide());
  mixInto(out, metalHit(0.05f, {{2500, 0.35f, 0.008f}, {4200, 0.25f, 0.005f}}, 0.5f, 241), 0);
  mixInto(out, scrape(0.06f, 2200, 3200, 3, 242), 0.005f, 0.3f);
  // The loudest hit comes at 0.08 s, after the scrape has ended at 0.065 s, and is over by 0.33 s
  // of the 0.35 s.
  mixInto(out, metalHit(0.25f, {{1600, 0.5f, 0.03f}, {2900, 0.35f, 0.02f}, {4800, 0.25f, 0.01f}}, 1.f, 243),
          0.08f);
  return out;
}

Buffer pump() {
  Buffer out = silence(seconds::pump());
  // Back: the fore-end slides on wood and catches; forward: it slams home.
  mixInto(out, scrape(0.09f, 900, 1400, 2, 251), 0, 0.4f);
  mixInto(out, thump(0.08f, 170, 140, 0.02f, 0.03f), 0.0f, 0.3f);
  mixInto(out, metalHit(0.15f, {{700, 0.4f, 0.04f}, {1500, 0.3f, 0.025f}, {2600, 0.2f, 0.015f}}, 0.6f, 252),
          0.07f);
  // The return stroke mirrors the first, with the pitch falling from 1400 to 900 Hz instead of
  // rising. It ends at 0.27 s, exactly where the slam starts.
  mixInto(out, scrape(0.07f, 1400, 900, 2, 253), 0.2f, 0.4f);
  mixInto(out, metalHit(0.2f, {{650, 0.5f, 0.05f}, {1450, 0.35f, 0.03f}, {2700, 0.25f, 0.02f}}, 0.9f, 254),
          0.27f);
  mixInto(out, thump(0.1f, 150, 110, 0.02f, 0.035f), 0.27f, 0.45f);
  return out;
}

Buffer shellInsert() {
  Buffer out = silence(seconds::shellInsert());
  mixInto(out, scrape(0.04f, 3000, 2500, 2, 261), 0, 0.25f);
  // The shell clicks in at 0.04 s, the moment the scrape ends.
  mixInto(out, metalHit(0.12f, {{2200, 0.4f, 0.015f}, {3600, 0.3f, 0.01f}}, 0.6f, 262), 0.04f);
  mixInto(out, thump(0.06f, 500, 400, 0.01f, 0.015f), 0.04f, 0.4f);
  return out;
}

Buffer launcherShot() {
  const float length = seconds::launcherShot();
  Buffer out = silence(length);
  // A fat, low "thoomp": the propellant pushes a heavy round out of a wide
  // bore, so little crack and much body; then the round whirring away.
  mixInto(out, thump(0.5f, 110, 48, 0.06f, 0.09f, 0.002f), 0, 1.2f);
  mixInto(out,
          filteredNoise(
              0.4f, 271, Band::Low, 0.8f, [](float t) { return glide(t, 0.12f, 2200, 300); },
              [](float t) { return attackDecay(t, 0.001f, 0.05f); }),
          0, 0.8f);
  mixInto(out, metalHit(0.15f, {{520, 0.4f, 0.05f}, {1180, 0.25f, 0.03f}}, 0.3f, 272), 0.005f, 0.35f);
  // The whirr's centre drops with time, from 900 Hz to 600 Hz at the end of its 0.6 s.
  mixInto(out,
          filteredNoise(
              0.6f, 273, Band::Band, 3.f, [](float t) { return 900.f - 500.f * t; },
              [](float t) { return bell(t, 0.15f, 0.6f); }),
          0.08f, 0.18f);
  // Same closing order as in shot: level, clip, echo, fade. The 1.2 thump and the 0.8 noise
  // overlap, so without levelling their sum would set how hard the clip bites.
  normalize(out, 1.f);
  softClip(out, 1.8f);
  echoes(out, {{0.2f, 0.15f}});
  fadeOut(out, 0.25f);
  return out;
}

Buffer launcherOpen() {
  Buffer out = silence(seconds::launcherOpen());
  // The latch thumbed over, then the barrel dropping on its hinge.
  mixInto(out, metalHit(0.06f, {{2900, 0.3f, 0.008f}, {4400, 0.2f, 0.005f}}, 0.5f, 281), 0);
  mixInto(out, scrape(0.12f, 1200, 700, 2.5f, 282), 0.03f, 0.35f);
  // The barrel lands at 0.13 s, slightly before the hinge scrape dies out at 0.15 s, and rings
  // until 0.38 s of the 0.4 s.
  mixInto(out, metalHit(0.25f, {{800, 0.5f, 0.05f}, {1700, 0.35f, 0.03f}, {2900, 0.2f, 0.015f}}, 0.7f, 283),
          0.13f);
  return out;
}

Buffer launcherLoad() {
  Buffer out = silence(seconds::launcherLoad());
  // A fat round sliding into the bore and seating with a dull knock.
  mixInto(out, scrape(0.14f, 700, 1100, 1.5f, 291), 0, 0.4f);
  // The round seats at 0.14 s, as the slide ends. The thump outweighs the metal hit, 0.7 against
  // 0.5, which keeps the knock dull.
  mixInto(out, thump(0.12f, 260, 160, 0.02f, 0.03f), 0.14f, 0.7f);
  mixInto(out, metalHit(0.12f, {{1400, 0.3f, 0.02f}, {2300, 0.2f, 0.012f}}, 0.3f, 292), 0.14f, 0.5f);
  return out;
}

Buffer launcherClose() {
  Buffer out = silence(seconds::launcherClose());
  // The barrel swung up and the latch snapping shut.
  mixInto(out, scrape(0.06f, 900, 1500, 2, 301), 0, 0.3f);
  mixInto(out, metalHit(0.25f, {{950, 0.6f, 0.04f}, {2100, 0.4f, 0.025f}, {3600, 0.3f, 0.012f}}, 1.f, 302),
          0.05f);
  // Shares the latch's start at 0.05 s, so the weight of the barrel and the snap arrive together.
  mixInto(out, thump(0.1f, 190, 130, 0.02f, 0.03f), 0.05f, 0.5f);
  return out;
}

Buffer boltAction() {
  Buffer out = silence(seconds::boltAction());
  // Up, back (the case flicks out), forward, down: four distinct metal
  // movements, heavier than a carbine's charging handle.
  mixInto(out, metalHit(0.06f, {{2300, 0.35f, 0.01f}, {3900, 0.25f, 0.006f}}, 0.5f, 311), 0);
  // The backward pull rises in pitch and ends at 0.2 s, when the case rings out; the forward push
  // falls in pitch and ends at 0.47 s, when the bolt hits home.
  mixInto(out, scrape(0.13f, 1600, 2700, 4, 312), 0.07f, 0.45f);
  mixInto(out, metalHit(0.12f, {{3800, 0.3f, 0.02f}, {5600, 0.2f, 0.01f}}, 0.3f, 313), 0.2f,
          0.3f);  // the case
  mixInto(out, scrape(0.11f, 2600, 1700, 4, 314), 0.36f, 0.4f);
  mixInto(out, metalHit(0.25f, {{1200, 0.6f, 0.04f}, {2500, 0.4f, 0.03f}, {4100, 0.25f, 0.015f}}, 1.f, 315),
          0.47f);
  // The handle going down, softer than the slam. It ends at 0.68 s, while the slam rings on to
  // 0.72 s, both within the 0.8 s.
  mixInto(out, metalHit(0.08f, {{2000, 0.35f, 0.012f}, {3300, 0.25f, 0.008f}}, 0.5f, 316), 0.6f, 0.7f);
  return out;
}

}  // namespace gf::game::recipes
