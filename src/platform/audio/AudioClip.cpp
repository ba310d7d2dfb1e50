#include "platform/audio/AudioClip.h"

#include "platform/audio/SoundLibrary.h"

#include <algorithm>
#include <cmath>

namespace gf {

namespace {
std::vector<float> firstChannel(std::vector<float> samples, int channels) {
  if (channels < 1) return {};
  std::vector<float> mono(samples.size() / channels);
  for (size_t i = 0; i < mono.size(); ++i) mono[i] = samples[i * channels];
  return mono;
}
}  // namespace

AudioClip::AudioClip(std::string name, int channels, std::vector<float> samples)
    : Asset(std::move(name)),
      channels_(channels == 2 ? 2 : 1),
      samples_(channels == 1 || channels == 2 ? std::move(samples)
                                              : firstChannel(std::move(samples), channels)) {
  // A stereo buffer with half a frame at the end would make frames() lie.
  if (channels_ == 2 && samples_.size() % 2 != 0) samples_.pop_back();
}

std::vector<int16_t> AudioClip::toInt16() const {
  std::vector<int16_t> out(samples_.size());
  for (size_t i = 0; i < samples_.size(); ++i) {
    float s = std::isnan(samples_[i]) ? 0.f : std::clamp(samples_[i], -1.f, 1.f);
    out[i] = static_cast<int16_t>(std::lround(s * 32767.f));
  }
  return out;
}

float AudioClip::peak() const {
  float p = 0;
  for (float s : samples_) p = std::max(p, std::fabs(s));
  return p;
}

bool AudioClip::exists(const std::string& name, std::string& error) {
  if (SoundLibrary::has(name)) return true;
  error = "no sound named \"" + name + "\"";
  return false;
}

std::shared_ptr<AudioClip> AudioClip::byName(const std::string& name, std::string& error) {
  return exists(name, error) ? SoundLibrary::get(name) : nullptr;
}

}  // namespace gf
