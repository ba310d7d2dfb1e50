/*
 * Finds the shared player by its object's name and passes clips on to playOneShotSound(), with its
 * own object as the host.
 */
#include "game/audio/GlobalSoundManager.h"

#include "game/audio/OneShotSound.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace gf::game {

void GlobalSoundManager::reflect(gf::ClassBuilder<GlobalSoundManager>& c) {
  c.op("Play", &GlobalSoundManager::Play);
}

GlobalSoundManager* GlobalSoundManager::Get() {
  // Checked before world() is used; having no current world returns null without an error line.
  // The lookup is repeated on each call, so no pointer outlives its scene here.
  if (!gf::World::hasCurrent()) return nullptr;
  gf::GameObject* holder = gf::world().find("GlobalSoundManager");
  if (!holder) {
    gf::Log::error("GlobalSoundManager.Get: no scene object named \"GlobalSoundManager\"");
    return nullptr;
  }
  auto* player = holder->getComponent<GlobalSoundManager>();
  if (!player) gf::Log::error("GlobalSoundManager.Get: \"GlobalSoundManager\" has no GlobalSoundManager");
  return player;
}

void GlobalSoundManager::Play(std::shared_ptr<gf::AudioClip> clip) {
  playOneShotSound(gameObject(), clip, "GlobalSoundManager");
}

}  // namespace gf::game
