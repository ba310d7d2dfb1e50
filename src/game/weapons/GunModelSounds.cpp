/*
 * Passes clips from animation events to the scene's SoundManager and, when none is set, logs the
 * first failed event and stays silent.
 */
#include "game/weapons/GunModelSounds.h"

#include "game/audio/SoundManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace gf::game {

// Pure virtual in the header, yet derived destructors call it, so it needs a body.
GunModelSounds::~GunModelSounds() = default;

void GunModelSounds::reflect(gf::ClassBuilder<GunModelSounds>& c) {
  c.field("soundManager", &GunModelSounds::soundManager);
}

void GunModelSounds::play(const std::shared_ptr<gf::AudioClip>& clip, const char* event) {
  if (SoundManager* player = soundManager.get()) {
    player->Play(clip);
    return;
  }
  if (!reportedNoPlayer_)
    gf::Log::errorf("{} on '{}' has no soundManager; {} and its other animation events play no sound",
                    type().name, gameObject().path(), event);
  reportedNoPlayer_ = true;
}

}  // namespace gf::game
