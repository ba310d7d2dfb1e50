/*
 * Keeps two tables keyed by name, recipes and made clips, and fills the second from the first on
 * demand. add() stores a recipe; get() looks among the clips first and builds from the recipe on a
 * miss; preloadAll() runs get() over the recipes. Entries are not removed from either table, so a
 * clip stays alive until exit and a pointer from recipe() stays valid.
 */
#include "platform/audio/SoundLibrary.h"

#include "platform/core/Log.h"

#include <map>

namespace gf {

namespace {

std::map<std::string, SoundRecipe>& recipes() {
  static std::map<std::string, SoundRecipe> table;
  return table;
}

std::map<std::string, std::shared_ptr<AudioClip>>& cache() {
  static std::map<std::string, std::shared_ptr<AudioClip>> clips;
  return clips;
}

}  // namespace

bool SoundLibrary::add(const std::string& name, SoundRecipe recipe) {
  if (!recipe.build) {
    Log::errorf("SoundLibrary: the recipe for \"{}\" builds nothing; not registered", name);
    return false;
  }
  if (!recipes().emplace(name, std::move(recipe)).second) {
    Log::errorf("SoundLibrary: a sound named \"{}\" is already registered; the first recipe is kept", name);
    return false;
  }
  return true;
}

std::shared_ptr<AudioClip> SoundLibrary::get(const std::string& name) {
  auto& clips = cache();
  if (auto it = clips.find(name); it != clips.end()) return it->second;
  auto r = recipes().find(name);
  if (r == recipes().end()) {
    Log::error("SoundLibrary: no sound named \"" + name + "\"");
    return nullptr;
  }
  const SoundRecipe& recipe = r->second;
  // Holds copies of `build` and `peak`, not a reference into the table, so it can run after get()
  // has returned. Normalising here lets a recipe work at whatever level suits it.
  auto make = [build = recipe.build, peak = recipe.peak] {
    synth::Buffer samples = build();
    synth::normalize(samples, peak);
    return samples;
  };
  // silence() sizes its buffers with framesFor too, so a build that starts from silence(seconds)
  // matches the frame count announced here.
  auto clip = recipe.seconds > 0
                  ? std::make_shared<AudioClip>(name, recipe.channels,
                                                static_cast<int64_t>(synth::framesFor(recipe.seconds)), make)
                  : std::make_shared<AudioClip>(name, recipe.channels, make());
  clips.emplace(name, clip);
  return clip;
}

bool SoundLibrary::has(const std::string& name) {
  return recipes().count(name) > 0;
}

const SoundRecipe* SoundLibrary::recipe(const std::string& name) {
  auto it = recipes().find(name);
  return it == recipes().end() ? nullptr : &it->second;
}

std::vector<std::string> SoundLibrary::names() {
  std::vector<std::string> out;
  for (auto& [name, recipe] : recipes()) out.push_back(name);
  return out;
}

void SoundLibrary::preloadAll() {
  for (auto& [name, recipe] : recipes())
    if (auto clip = get(name)) clip->samples();
}

}  // namespace gf
