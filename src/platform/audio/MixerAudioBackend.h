#pragma once

#include "platform/audio/AudioBackend.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct Mix_Chunk;

namespace gf {

struct MixerLibrary;

// Sound through SDL_mixer. Each clip is converted once to the device's
// format and kept while the clip lives; each voice gets a mixer channel of
// its own, held until the audio service stops it, so a voice that the
// device finished a moment early can never take another voice's channel.
// Pitch is not applied here (playback keeps normal speed; the service's
// timing still follows it).
class MixerAudioBackend : public AudioBackend {
 public:
  // Opens the default device; null (and the reason in `error`) when it will not.
  static std::unique_ptr<MixerAudioBackend> open(std::string& error);
  ~MixerAudioBackend() override;

  const char* name() const override { return "sdl_mixer"; }
  uint64_t start(const std::shared_ptr<AudioClip>& clip, double offset, bool loop, float gain,
                 float pan) override;
  void setMix(uint64_t voice, float gain, float pan) override;
  void stop(uint64_t voice) override;
  void setPaused(bool paused) override;

  // Voices the device is playing now (tests).
  int soundingChannels() const;
  size_t cachedClips() const { return cache_.size(); }

 private:
  struct Device {
    int rate = 0;
    uint16_t format = 0;
    int channels = 0;
    int frameBytes = 0;
  };
  struct Converted {
    std::weak_ptr<AudioClip> clip;
    std::vector<uint8_t> bytes;
    Mix_Chunk* chunk = nullptr;
  };
  struct Voice {
    int channel = -1;
    // For starts part-way in: a chunk over part of the converted bytes, or
    // over `rotated` (the loop turned to begin at the offset).
    Mix_Chunk* partial = nullptr;
    std::vector<uint8_t> rotated;
    int volume = -1, left = -1, right = -1;
  };

  MixerAudioBackend(Device device, const MixerLibrary& mix);
  Converted* convert(const std::shared_ptr<AudioClip>& clip);
  void dropExpiredClips();
  int freeChannel();
  void applyMix(Voice& v, float gain, float pan);

  const MixerLibrary* mix_;  // loaded until exit
  Device device_;
  std::unordered_map<const AudioClip*, Converted> cache_;
  std::unordered_map<uint64_t, Voice> voices_;
  std::vector<uint64_t> channelOwner_;  // voice id per mixer channel, 0 when free
  uint64_t next_ = 1;
};

}  // namespace gf
