#include "platform/audio/SoundLibrary.h"

#include "platform/audio/SoundRecipes.h"
#include "platform/core/Log.h"

#include <functional>
#include <map>

namespace gf {

namespace {

using namespace synth::recipes;

struct Recipe {
  std::function<synth::Buffer()> build;
  float peak;  // loudness relative to the loudest sounds
  int channels = 1;
};

const std::map<std::string, Recipe>& recipes() {
  static const std::map<std::string, Recipe> table = {
      {"gun.pistol.shot", {[] { return shot(Gun::Pistol); }, 0.9f}},
      {"gun.shotgun.shot", {[] { return shot(Gun::Shotgun); }, 0.98f}},
      {"gun.rifle.shot", {[] { return shot(Gun::Rifle); }, 0.95f}},
      {"gun.smg.shot", {[] { return shot(Gun::Smg); }, 0.85f}},
      {"gun.sniper.shot", {[] { return shot(Gun::Sniper); }, 0.98f}},
      {"gun.machinegun.shot", {[] { return shot(Gun::MachineGun); }, 0.95f}},
      {"gun.dryclick", {dryClick, 0.6f}},
      {"gun.magazine.out", {magazineOut, 0.6f}},
      {"gun.magazine.in", {magazineIn, 0.7f}},
      {"gun.bolt", {bolt, 0.7f}},
      {"gun.slide", {slide, 0.7f}},
      {"gun.pump", {pump, 0.75f}},
      {"gun.shell.insert", {shellInsert, 0.6f}},
      {"weapon.explosion", {explosion, 1.f}},
      {"weapon.knife.swing", {knifeSwing, 0.6f}},
      {"player.footstep.walk", {[] { return footstep(false); }, 0.45f}},
      {"player.footstep.run", {[] { return footstep(true); }, 0.55f}},
      {"player.jump", {jump, 0.5f}},
      {"player.landing", {landing, 0.7f}},
      {"zombie.groan", {zombieGroan, 0.8f}},
      {"zombie.strike", {zombieStrike, 0.85f}},
      {"zombie.death", {zombieDeath, 0.85f}},
      {"ui.click", {uiClick, 0.5f}},
      {"ui.popup", {popupOpen, 0.5f}},
      {"ui.level.complete", {levelComplete, 0.75f}},
      {"ui.countdown.prepare", {prepareCue, 0.7f}},
      {"ui.countdown.beep", {beep, 0.5f}},
      {"ui.countdown.fight", {fightCue, 0.85f}},
      {"music.main", {musicLoop, 0.7f, 2}},
  };
  return table;
}

std::map<std::string, std::shared_ptr<AudioClip>>& cache() {
  static std::map<std::string, std::shared_ptr<AudioClip>> clips;
  return clips;
}

}  // namespace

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
