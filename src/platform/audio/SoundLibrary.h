#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/Synth.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace gf {

// How one sound is made in code.
struct SoundRecipe {
  // The raw samples: frames × channels values, interleaved.
  std::function<synth::Buffer()> build;
  // The peak the samples are normalised to, relative to the loudest sounds (1).
  float peak = 1.f;
  // 1 (mono) or 2 (interleaved stereo).
  int channels = 1;
  // How long `build` makes the sound (synth::framesFor of it, in frames).
  // With it the clip's length is known at once and the samples are made only
  // when something needs them; without it (0) the clip is built as soon as it
  // is asked for.
  float seconds = 0;
};

// The sounds synthesised in code, by name. The program registers its
// recipes at start-up; a clip is made the first time it is asked for and
// shared from then on, so asking is cheap and every source that plays it
// shares one copy. A recipe that gives its length makes a clip whose samples
// wait until they are needed (see AudioClip). Main thread only; a clip's
// samples may be made on any thread, as the recipe is copied into the clip.
class SoundLibrary {
 public:
  // Registers `recipe` under `name`. A name that is already taken keeps its
  // first recipe: the clash is logged as an error and false returned.
  static bool add(const std::string& name, SoundRecipe recipe);
  // The clip named `name`; an unknown name is logged as an error and gives null.
  static std::shared_ptr<AudioClip> get(const std::string& name);
  static bool has(const std::string& name);
  // The recipe registered under `name`, or null.
  static const SoundRecipe* recipe(const std::string& name);
  // Every registered name, sorted.
  static std::vector<std::string> names();
  // Makes every registered sound's samples now, so that no sound has to wait
  // for its synthesis the first time it plays.
  static void preloadAll();
};

}  // namespace gf
