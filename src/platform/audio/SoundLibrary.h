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
};

// The sounds synthesised in code, by name. The program registers its
// recipes at start-up; a clip is built the first time it is asked for and
// shared from then on, so asking is cheap and every source that plays it
// shares one copy. Main thread only.
class SoundLibrary {
 public:
  // Registers `recipe` under `name`. A name that is already taken keeps its
  // first recipe: the clash is logged as an error and false returned.
  static bool add(const std::string& name, SoundRecipe recipe);
  // The clip named `name`; an unknown name is logged as an error and gives null.
  static std::shared_ptr<AudioClip> get(const std::string& name);
  static bool has(const std::string& name);
  // Every registered name, sorted.
  static std::vector<std::string> names();
  // Builds every registered sound now, so that no sound has to wait for its
  // synthesis the first time it plays.
  static void preloadAll();
};

}  // namespace gf
