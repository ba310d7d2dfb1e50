#pragma once

#include "platform/core/Asset.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace gf {

// A sound: interleaved float samples in [-1, 1], mono or stereo, at the
// engine's fixed rate. Immutable once built, so the mixer may convert it once
// and share that copy with every source that plays it.
//
// A clip may know its length before its samples exist: the samples are then
// made the first time anything asks for them, on whichever thread asks first
// (a second asker waits for the first). Timing needs only the length, so a
// run that hears nothing never makes them.
class AudioClip : public Asset {
 public:
  static constexpr int kSampleRate = 44100;
  using SampleMaker = std::function<std::vector<float>()>;

  // `samples` holds frames × channels values; channels is 1 or 2 (anything
  // else is treated as mono by taking the first channel of each frame).
  AudioClip(std::string name, int channels, std::vector<float> samples);
  // A clip of `frames` frames whose samples `make` builds when first needed.
  // What it builds is fitted to that length (cut, or padded with silence),
  // so the length the timers were given stays the truth.
  AudioClip(std::string name, int channels, int64_t frames, SampleMaker make);

  int channels() const { return channels_; }
  int sampleRate() const { return kSampleRate; }
  int64_t frames() const { return frames_; }
  // Seconds.
  float length() const { return static_cast<float>(lengthSeconds()); }
  double lengthSeconds() const { return static_cast<double>(frames()) / kSampleRate; }
  // Makes the samples first if they are still to be made.
  const std::vector<float>& samples() const;
  // True once the samples exist; never waits.
  bool ready() const { return ready_.load(std::memory_order_acquire); }

  // 16-bit copy for outputs and files; samples beyond [-1, 1] are clipped.
  std::vector<int16_t> toInt16() const;
  // Largest absolute sample value.
  float peak() const;

  // Data files name sounds of the sound library.
  static std::shared_ptr<AudioClip> byName(const std::string& name, std::string& error);
  static bool exists(const std::string& name, std::string& error);

 private:
  int channels_;
  int64_t frames_;
  mutable SampleMaker make_;
  mutable std::once_flag made_;
  mutable std::atomic<bool> ready_{false};
  mutable std::vector<float> samples_;
};

}  // namespace gf
