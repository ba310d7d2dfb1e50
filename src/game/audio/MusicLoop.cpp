#include "game/audio/SoundRecipes.h"
#include "platform/audio/SoundParts.h"

#include <cmath>

namespace gf::game::recipes {

using namespace gf::synth;

namespace {

constexpr float kBeat = 60.f / 96.f;  // 96 beats a minute
constexpr int kBars = 8;
constexpr float kBar = 4 * kBeat;

// Both channels of the loop; everything is laid in circularly, so tails that
// run past the end sound at the start and the loop has no seam.
struct Stereo {
  Buffer left, right;
  void place(const Buffer& src, float atSeconds, float gain, float pan) {
    float angle = (pan + 1.f) * kPi / 4.f;  // equal power
    size_t at = framesFor(atSeconds);
    mixIntoCircular(left, src, at, gain * std::cos(angle) * 1.41421f);
    mixIntoCircular(right, src, at, gain * std::sin(angle) * 1.41421f);
  }
};

struct Chord {
  float root;                // bass note
  std::vector<float> notes;  // pad voicing
};

}  // namespace

float seconds::musicLoop() {
  return kBars * kBar;
}

Buffer musicLoop() {
  const float length = seconds::musicLoop();
  Stereo mix{silence(length), silence(length)};
  // A dark minor progression, two bars a chord: Am, F, Dm, E.
  const Chord chords[] = {{45, {57, 60, 64}}, {41, {57, 60, 65}}, {38, {57, 62, 65}}, {40, {56, 59, 64}}};
  const float chordLength = 2 * kBar;
  for (int c = 0; c < 4; ++c) {
    std::vector<float> hz;
    for (float n : chords[c].notes) hz.push_back(midiHz(n));
    auto envelope = [=](float t) {
      if (t < 0.5f) return t / 0.5f;
      if (t < chordLength) return 1.f;
      return expDecay(t - chordLength, 0.35f);
    };
    auto cutoff = [=](float t) { return 500.f + 700.f * bell(t, chordLength * 0.5f, chordLength + 1.f); };
    const float at = float(c) * chordLength;
    mix.place(sawPad(chordLength + 1.2f, hz, 8, cutoff, envelope), at, 0.35f, -0.35f);
    mix.place(sawPad(chordLength + 1.2f, hz, 13, cutoff, envelope), at, 0.35f, 0.35f);
    // Bass: eighth notes on the root, accented on the beat.
    for (int e = 0; e < 16; ++e) {
      Buffer note = sawPad(
          0.4f, {midiHz(chords[c].root)}, 4, [](float t) { return glide(t, 0.12f, 900, 180); },
          [](float t) { return attackDecay(t, 0.004f, 0.12f); });
      mix.place(note, at + float(e) * kBeat / 2, e % 2 == 0 ? 0.55f : 0.35f, 0);
    }
  }
  // Drums: kick on one and three, snare on two and four, hats on eighths.
  for (int bar = 0; bar < kBars; ++bar) {
    const float at = float(bar) * kBar;
    for (int beat = 0; beat < 4; ++beat) {
      float t = at + float(beat) * kBeat;
      if (beat % 2 == 0) {
        mix.place(thump(0.45f, 120, 45, 0.06f, 0.13f, 0.002f), t, 0.8f, 0);
      } else {
        Buffer snare = filteredNoise(
            0.3f, 601 + uint32_t(bar * 4 + beat), Band::Band, 0.8f, [](float) { return 1900.f; },
            [](float t) { return attackDecay(t, 0.001f, 0.07f); });
        mixInto(snare, thump(0.1f, 210, 160, 0.02f, 0.03f), 0, 0.5f);
        mix.place(snare, t, 0.4f, 0.05f);
      }
      for (int half = 0; half < 2; ++half) {
        Buffer hat = filteredNoise(
            0.08f, 701 + uint32_t(bar * 8 + beat * 2 + half), Band::High, 0.7f, [](float) { return 7500.f; },
            [=](float t) { return attackDecay(t, 0.001f, half ? 0.012f : 0.02f); });
        mix.place(hat, t + float(half) * kBeat / 2, half ? 0.1f : 0.16f, half ? 0.4f : -0.4f);
      }
    }
  }
  // A sparse bell line over the second half of each chord, in A minor.
  const std::pair<float, float> bells[] = {{2.0f, 76}, {2.5f, 72},  {3.0f, 69}, {3.5f, 71},   // bar 2
                                           {10.f, 77}, {10.5f, 76}, {11.f, 72},               // bar 4
                                           {18.f, 74}, {18.5f, 72}, {19.f, 69}, {19.5f, 65},  // bar 6
                                           {26.f, 71}, {26.5f, 68}, {27.f, 64}};              // bar 8
  for (auto [beat, note] : bells)
    mix.place(fmTone(1.6f, midiHz(note), 3.5f, 1.2f, 0.25f, 0.5f), (beat + 4.f) * kBeat, 0.22f,
              note > 71 ? 0.5f : -0.5f);

  Buffer out(mix.left.size() * 2);
  for (size_t i = 0; i < mix.left.size(); ++i) {
    out[2 * i] = mix.left[i];
    out[2 * i + 1] = mix.right[i];
  }
  normalize(out, 0.85f);
  return out;
}

}  // namespace gf::game::recipes
