#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

// Building blocks for the sounds the engine makes in code. Everything works
// on mono float buffers at the engine's rate and is deterministic: noise comes
// from a generator seeded by the recipe, never from the game's random stream.
namespace gf::synth {

constexpr float kRate = 44100.f;
constexpr float kPi = 3.14159265358979f;
using Buffer = std::vector<float>;

size_t framesFor(float seconds);
Buffer silence(float seconds);
inline float timeAt(size_t frame) {
  return static_cast<float>(frame) / kRate;
}

class Rng {
 public:
  explicit Rng(uint32_t seed) : engine_(seed ? seed : 1) {}
  // Uniform in [-1, 1].
  float white() { return static_cast<float>(engine_()) / 1073741823.5f - 1.f; }
  float uniform(float a, float b) { return a + (b - a) * 0.5f * (white() + 1.f); }

 private:
  std::minstd_rand engine_;
};

// Zero-delay-feedback state-variable filter: stable while its cutoff moves,
// which most of these sounds rely on.
class Svf {
 public:
  struct Out {
    float low, band, high;
  };
  Svf() { set(1000.f, 0.707f); }
  Svf(float hz, float q) { set(hz, q); }
  void set(float hz, float q);
  Out tick(float x);
  float low(float x) { return tick(x).low; }
  float band(float x) { return tick(x).band; }
  float high(float x) { return tick(x).high; }

 private:
  float g_ = 0, k_ = 1, a1_ = 0, a2_ = 0, a3_ = 0;
  float ic1_ = 0, ic2_ = 0;
};

class OnePole {
 public:
  explicit OnePole(float hz = 1000.f) { set(hz); }
  void set(float hz);
  float low(float x) { return z_ += a_ * (x - z_); }
  float high(float x) { return x - low(x); }

 private:
  float a_ = 0, z_ = 0;
};

// Phase accumulator; frequency may change every sample.
class Osc {
 public:
  explicit Osc(double phase = 0) : phase_(phase) {}
  float sine(float hz);
  // Band-limited (polyBLEP) saw and square, so high notes do not fizz.
  float saw(float hz);
  float square(float hz);
  float triangle(float hz);
  double phase() const { return phase_; }

 private:
  void advance(float hz) {
    phase_ += hz / kRate;
    phase_ -= static_cast<double>(static_cast<int64_t>(phase_));
  }
  double phase_;
};

// Envelopes of time t in seconds.
float expDecay(float t, float tau);
// Linear rise over `attack`, then exponential fall with time constant `tau`.
float attackDecay(float t, float attack, float tau);
// 0 → 1 → 0 over `length`, peaking at `peakAt` (both in seconds).
float bell(float t, float peakAt, float length);
// Exponential glide from `from` to `to` over `duration`, holding `to` after.
float glide(float t, float duration, float from, float to);
float midiHz(float note);

// Buffer helpers.
void mixInto(Buffer& dst, const Buffer& src, float atSeconds, float gain = 1.f);
// Like mixInto, but whatever runs past the end wraps to the start, for loops.
void mixIntoCircular(Buffer& dst, const Buffer& src, size_t atFrame, float gain = 1.f);
void normalize(Buffer& b, float peak);
void fadeOut(Buffer& b, float seconds);
void fadeIn(Buffer& b, float seconds);
void softClip(Buffer& b, float drive);
// Takes out any constant offset (a gentle high-pass well under hearing), which
// voiced and asymmetrically clipped sounds otherwise carry and which wastes
// headroom and clicks at the start and end.
void removeDc(Buffer& b);
// Sparse echoes (delay in seconds, gain) for open-air tails.
void echoes(Buffer& b, const std::vector<std::pair<float, float>>& taps);

}  // namespace gf::synth
