/*
 * Supplies clips of constant level and a world whose audio runs on the silent backend, so tests
 * move playback on only by stepping the world.
 */
#pragma once

#include "platform/audio/AudioService.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"

#include <memory>
#include <vector>

namespace gf::test {

inline std::shared_ptr<AudioClip> toneClip(double seconds, int channels = 1) {
  return std::make_shared<AudioClip>(
      "tone", channels,
      std::vector<float>(size_t(seconds * AudioClip::kSampleRate) * size_t(channels), 0.25f));
}

// A world with an audio service on the silent backend.
struct AudioWorld {
  World world;
  // Must stay below world: members initialise in declaration order, and this initialiser calls
  // into world.
  AudioService& audio = world.addService<AudioService>(std::make_unique<SilentAudioBackend>());
  SilentAudioBackend& backend() { return static_cast<SilentAudioBackend&>(audio.backend()); }
  AudioSource& source(const char* name = "Speaker") {
    return *world.createObject(name).addComponent<AudioSource>();
  }
  void steps(int n, float dt) {
    for (int i = 0; i < n; ++i) world.step(dt);
  }
};

}  // namespace gf::test
