/*
 * Builds clips either from finished samples or from a recipe that runs on the first call to
 * samples(), and looks clips up by name. Both kinds go through the same shaping, so what is stored
 * is whole frames of one or two channels. toInt16() and peak() read through samples(), so they too
 * may run the recipe or wait for it.
 */
#include "platform/audio/AudioClip.h"

#include "platform/audio/SoundLibrary.h"

#include <algorithm>
#include <cmath>

namespace gf {

namespace {
std::vector<float> firstChannel(std::vector<float> samples, int channels) {
  if (channels < 1) return {};
  // The division drops an incomplete last frame: 7 values in 3 channels give 2 mono samples, taken
  // from indexes 0 and 3.
  std::vector<float> mono(samples.size() / channels);
  for (size_t i = 0; i < mono.size(); ++i) mono[i] = samples[i * channels];
  return mono;
}

// Mono or stereo as the clip says, with no half frame at the end.
std::vector<float> shaped(std::vector<float> samples, int given, int channels) {
  if (given != 1 && given != 2) samples = firstChannel(std::move(samples), given);
  if (channels == 2 && samples.size() % 2 != 0) samples.pop_back();
  return samples;
}
}  // namespace

AudioClip::AudioClip(std::string name, int channels, std::vector<float> samples)
    : Asset(std::move(name)), channels_(channels == 2 ? 2 : 1) {
  samples_ = shaped(std::move(samples), channels, channels_);
  frames_ = static_cast<int64_t>(samples_.size()) / channels_;
  // Uses up the flag; otherwise the first samples() call would find no recipe and overwrite these
  // samples with silence.
  std::call_once(made_, [] {});
  ready_.store(true, std::memory_order_release);
}

AudioClip::AudioClip(std::string name, int channels, int64_t frames, SampleMaker make)
    : Asset(std::move(name)), channels_(channels == 2 ? 2 : 1), frames_(std::max<int64_t>(frames, 0)) {
  if (make)
    make_ = [make = std::move(make), given = channels, wanted = channels_] {
      return shaped(make(), given, wanted);
    };
}

const std::vector<float>& AudioClip::samples() const {
  std::call_once(made_, [this] {
    std::vector<float> made = make_ ? make_() : std::vector<float>{};
    made.resize(static_cast<size_t>(frames_) * static_cast<size_t>(channels_), 0.f);
    samples_ = std::move(made);
    make_ = nullptr;  // whatever the recipe held is not needed again
    // Set last, with release order, so a thread that sees ready() return true also sees the
    // finished samples_.
    ready_.store(true, std::memory_order_release);
  });
  return samples_;
}

std::vector<int16_t> AudioClip::toInt16() const {
  const std::vector<float>& in = samples();
  std::vector<int16_t> out(in.size());
  for (size_t i = 0; i < in.size(); ++i) {
    // clamp lets NaN through and lround has no defined result for it, so NaN becomes silence.
    float s = std::isnan(in[i]) ? 0.f : std::clamp(in[i], -1.f, 1.f);
    out[i] = static_cast<int16_t>(std::lround(s * 32767.f));
  }
  return out;
}

float AudioClip::peak() const {
  float p = 0;
  for (float s : samples()) p = std::max(p, std::fabs(s));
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
