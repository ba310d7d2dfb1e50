#pragma once

#include "platform/core/Asset.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace gf {

// A sound: interleaved float samples in [-1, 1], mono or stereo, at the
// engine's fixed rate. Immutable once built, so the mixer may convert it once
// and share that copy with every source that plays it.
class AudioClip : public Asset {
 public:
  static constexpr int kSampleRate = 44100;

  // `samples` holds frames × channels values; channels is 1 or 2 (anything
  // else is treated as mono by taking the first channel of each frame).
  AudioClip(std::string name, int channels, std::vector<float> samples);

  int channels() const { return channels_; }
  int sampleRate() const { return kSampleRate; }
  int64_t frames() const { return static_cast<int64_t>(samples_.size()) / channels_; }
  // Seconds.
  float length() const { return static_cast<float>(lengthSeconds()); }
  double lengthSeconds() const { return static_cast<double>(frames()) / kSampleRate; }
  const std::vector<float>& samples() const { return samples_; }

  // 16-bit copy for outputs and files; samples beyond [-1, 1] are clipped.
  std::vector<int16_t> toInt16() const;
  // Largest absolute sample value.
  float peak() const;

  // Data files name sounds of the sound library.
  static std::shared_ptr<AudioClip> byName(const std::string& name, std::string& error);
  static bool exists(const std::string& name, std::string& error);

 private:
  int channels_;
  std::vector<float> samples_;
};

}  // namespace gf
