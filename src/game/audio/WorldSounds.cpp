#include "game/audio/SoundRecipes.h"
#include "platform/audio/SoundParts.h"

namespace gf::game::recipes {

using namespace gf::synth;

Buffer lightSwitch() {
  Buffer out = silence(seconds::lightSwitch());
  // A heavy toggle: a hard metal snap, then the hum of the lamp catching.
  mixInto(out,
          filteredNoise(
              0.03f, 733, Band::High, 0.9f, [](float) { return 2500.f; },
              [](float t) { return expDecay(t, 0.004f); }),
          0, 0.9f);
  mixInto(out, fmTone(0.05f, 420, 1.5f, 2.f, 0.002f, 0.02f, 0.0005f), 0.004f, 0.6f);
  mixInto(out, fmTone(0.12f, 100, 2.f, 0.4f, 0.03f, 0.05f, 0.01f), 0.03f, 0.25f);
  return out;
}

}  // namespace gf::game::recipes
