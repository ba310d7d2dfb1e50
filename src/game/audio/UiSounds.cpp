#include "game/audio/SoundRecipes.h"
#include "platform/audio/SoundParts.h"

namespace gf::game::recipes {

using namespace gf::synth;

Buffer uiClick() {
  Buffer out = silence(seconds::uiClick());
  // A soft plastic tick with a short tonal body.
  mixInto(out, fmTone(0.08f, 1700, 1.41f, 1.2f, 0.006f, 0.012f, 0.0005f), 0, 0.8f);
  mixInto(out,
          filteredNoise(
              0.02f, 501, Band::High, 0.7f, [](float) { return 4000.f; },
              [](float t) { return expDecay(t, 0.002f); }),
          0, 0.4f);
  return out;
}

Buffer popupOpen() {
  const float length = seconds::popupOpen();
  Buffer out = silence(length);
  // A quick upward whoosh that settles on a two-note chime.
  mixInto(out,
          filteredNoise(
              0.25f, 511, Band::Band, 2.5f, [](float t) { return glide(t, 0.2f, 500, 3500); },
              [](float t) { return bell(t, 0.14f, 0.22f); }),
          0, 0.45f);
  mixInto(out, fmTone(0.35f, midiHz(76), 2.f, 0.8f, 0.08f, 0.12f), 0.1f, 0.5f);
  mixInto(out, fmTone(0.3f, midiHz(83), 2.f, 0.6f, 0.06f, 0.1f), 0.16f, 0.4f);
  return out;
}

Buffer levelComplete() {
  const float length = seconds::levelComplete();
  Buffer out = silence(length);
  // A rising major arpeggio of bells, then a held bright chord.
  const float notes[] = {72, 76, 79, 84};
  for (int i = 0; i < 4; ++i)
    mixInto(out, fmTone(1.2f, midiHz(notes[i]), 2.f, 1.5f, 0.15f, 0.35f), 0.13f * float(i), 0.5f);
  mixInto(out,
          sawPad(
              1.8f, {midiHz(60), midiHz(64), midiHz(67), midiHz(72)}, 9,
              [](float t) { return 900.f + 2500.f * expDecay(t, 0.6f); },
              [](float t) { return attackDecay(t, 0.04f, 0.7f); }),
          0.52f, 0.7f);
  mixInto(out, fmTone(1.6f, midiHz(88), 3.f, 1.f, 0.2f, 0.5f), 0.52f, 0.35f);
  fadeOut(out, 0.4f);
  return out;
}

Buffer beep() {
  Buffer out = silence(seconds::beep());
  // A clean countdown pip.
  mixInto(out, fmTone(0.2f, 880, 2.f, 0.3f, 0.05f, 0.06f, 0.003f), 0, 1.f);
  fadeOut(out, 0.03f);
  return out;
}

Buffer prepareCue() {
  const float length = seconds::prepareCue();
  Buffer out = silence(length);
  // A low brass-like swell in a minor key: get ready.
  mixInto(out,
          sawPad(
              length, {midiHz(38), midiHz(45), midiHz(50), midiHz(53)}, 7,
              [](float t) { return 300.f + 1800.f * bell(t, 1.2f, 2.f); },
              [](float t) { return bell(t, 1.3f, 2.f); }),
          0, 1.f);
  mixInto(out, thump(1.f, 60, 40, 0.2f, 0.4f, 0.01f), 0, 0.5f);
  return out;
}

Buffer fightCue() {
  const float length = seconds::fightCue();
  Buffer out = silence(length);
  // A big hit: drum, noise burst and a bright stab.
  // Mixed low enough that the soft clip rounds the hit instead of squaring it.
  mixInto(out, thump(1.f, 120, 40, 0.1f, 0.25f, 0.002f), 0, 0.35f);
  mixInto(out,
          filteredNoise(
              0.8f, 521, Band::Low, 0.8f, [](float t) { return glide(t, 0.3f, 6000, 500); },
              [](float t) { return attackDecay(t, 0.001f, 0.12f); }),
          0, 0.2f);
  mixInto(out,
          sawPad(
              1.2f, {midiHz(50), midiHz(57), midiHz(62), midiHz(65)}, 12,
              [](float t) { return 800.f + 4000.f * expDecay(t, 0.25f); },
              [](float t) { return attackDecay(t, 0.005f, 0.4f); }),
          0, 0.28f);
  softClip(out, 1.8f);
  echoes(out, {{0.25f, 0.2f}});
  fadeOut(out, 0.3f);
  return out;
}

}  // namespace gf::game::recipes
