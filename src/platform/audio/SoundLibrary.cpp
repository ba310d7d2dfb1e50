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
  synth::Buffer samples = r->second.build();
  synth::normalize(samples, r->second.peak);
  auto clip = std::make_shared<AudioClip>(name, r->second.channels, std::move(samples));
  clips.emplace(name, clip);
  return clip;
}

bool SoundLibrary::has(const std::string& name) {
  return recipes().count(name) > 0;
}

std::vector<std::string> SoundLibrary::names() {
  std::vector<std::string> out;
  for (auto& [name, recipe] : recipes()) out.push_back(name);
  return out;
}

void SoundLibrary::preloadAll() {
  for (auto& [name, recipe] : recipes()) get(name);
}

}  // namespace gf
