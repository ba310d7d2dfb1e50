/*
 * Chooses where the game's voices go and gives the silent output its bookkeeping: an id stays
 * active until it is stopped, even after the clip's length has passed.
 */
#include "platform/audio/AudioBackend.h"

#include "platform/audio/MixerAudioBackend.h"
#include "platform/core/Log.h"

namespace gf {

uint64_t SilentAudioBackend::start(const std::shared_ptr<AudioClip>& clip, double offset, bool loop,
                                   float gain, float pan) {
  // Ids count up from 1, which leaves 0 to mean no voice.
  if (!clip) return 0;
  uint64_t id = next_++;
  active_.insert(id);
  return id;
}

std::unique_ptr<AudioBackend> openAudioBackend(bool wantDevice) {
  if (wantDevice) {
    std::string why;
    if (auto mixer = MixerAudioBackend::open(why)) return mixer;
    Log::info("Audio: no sound device (" + why + "); playing silently");
  }
  return std::make_unique<SilentAudioBackend>();
}

}  // namespace gf
