/*
 * Hands each clip to playOneShotSound along with the component's own game object, and registers
 * Play for reflection.
 */
#include "game/audio/SoundManager.h"

#include "game/audio/OneShotSound.h"

namespace gf::game {

void SoundManager::reflect(gf::ClassBuilder<SoundManager>& c) {
  c.op("Play", &SoundManager::Play);
}

void SoundManager::Play(std::shared_ptr<gf::AudioClip> clip) {
  playOneShotSound(gameObject(), clip, "SoundManager");
}

}  // namespace gf::game
