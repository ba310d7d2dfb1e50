#pragma once

#include "platform/audio/AudioClip.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>

namespace gf {

// Where the audio service sends its voices. The service keeps all timing
// (positions, ends, loops) itself; a backend only makes them audible, so the
// silent backend and a real device behave the same to the game.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual const char* name() const = 0;
  // Starts `clip` `offset` seconds in, endlessly when `loop`. `gain` is 0..1,
  // `pan` -1 (left) .. 1 (right). Returns a voice id, or 0 when it cannot.
  virtual uint64_t start(const std::shared_ptr<AudioClip>& clip, double offset, bool loop, float gain,
                         float pan) = 0;
  virtual void setMix(uint64_t voice, float gain, float pan) = 0;
  // Unknown or already stopped voices are ignored.
  virtual void stop(uint64_t voice) = 0;
  // Holds every voice (the window lost focus) or lets them go on.
  virtual void setPaused(bool paused) = 0;
  // Whether start() reads the clip's samples. A backend that does not lets
  // clips go unsynthesised; one that does is handed a clip only once its
  // samples are made.
  virtual bool needsSamples() const { return true; }
};

// Makes no sound; tells how many voices would sound, for tests.
class SilentAudioBackend : public AudioBackend {
 public:
  const char* name() const override { return "silent"; }
  uint64_t start(const std::shared_ptr<AudioClip>& clip, double offset, bool loop, float gain,
                 float pan) override;
  void setMix(uint64_t voice, float gain, float pan) override {}
  void stop(uint64_t voice) override { active_.erase(voice); }
  void setPaused(bool paused) override { paused_ = paused; }
  bool needsSamples() const override { return false; }

  size_t activeVoices() const { return active_.size(); }
  bool paused() const { return paused_; }

 private:
  uint64_t next_ = 1;
  std::unordered_set<uint64_t> active_;
  bool paused_ = false;
};

// The backend for the running game: the sound device through SDL_mixer when
// `wantDevice` and a device opens, else the silent backend. A device that
// will not open (no sound card, no driver on a server) is said once in the
// debug log and never stops the game.
std::unique_ptr<AudioBackend> openAudioBackend(bool wantDevice);

}  // namespace gf
