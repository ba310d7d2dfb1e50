/*
 * Plays a clip through a temporary audio source added to the host, after checking the stored sound
 * switch.
 */
#include "game/audio/OneShotSound.h"

#include "game/profile/ProfileKeys.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/prefs/PreferenceStore.h"

namespace gf::game {

void playOneShotSound(gf::GameObject& host, const std::shared_ptr<gf::AudioClip>& clip,
                      std::string_view who) {
  if (!clip) {
    gf::Log::errorf("{}.Play on \"{}\": no clip given", who, host.path());
    return;
  }
  auto* source = host.addComponent<gf::AudioSource>();
  source->clip = clip;
  if (gf::prefs().getInt(keys::kSound) == 1) source->play();
  // Scheduled outside the switch check, so a muted call does not leave its source on the host.
  host.world().destroy(source, clip->length());
}

}  // namespace gf::game
