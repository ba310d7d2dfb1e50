/*
 * Supplies the signal blocks that sounds are built from: filters and oscillators that hold state,
 * envelope curves that depend only on their arguments, and operations that change a buffer in
 * place. An oscillator call returns the value at the current phase and then advances it, so each
 * is called once per sample.
 */
#include "platform/audio/Synth.h"

#include <algorithm>
#include <cmath>

namespace gf::synth {

size_t framesFor(float seconds) {
  return static_cast<size_t>(std::max(0.f, seconds) * kRate + 0.5f);
}
Buffer silence(float seconds) {
  return Buffer(framesFor(seconds), 0.f);
}

void Svf::set(float hz, float q) {
  // The tangent shoots up towards half the sample rate, so the cutoff is held below it. Only
  // coefficients change here, not ic1_ and ic2_, so the cutoff can move while a sound runs.
  hz = std::clamp(hz, 10.f, kRate * 0.45f);
  g_ = std::tan(kPi * hz / kRate);
  k_ = 1.f / std::max(q, 0.05f);
  a1_ = 1.f / (1.f + g_ * (g_ + k_));
  a2_ = g_ * a1_;
  a3_ = g_ * a2_;
}

Svf::Out Svf::tick(float x) {
  float v3 = x - ic2_;
  float v1 = a1_ * ic1_ + a2_ * v3;
  float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
  ic1_ = 2 * v1 - ic1_;
  ic2_ = 2 * v2 - ic2_;
  return {v2, v1, x - k_ * v1 - v2};
}

void OnePole::set(float hz) {
  hz = std::clamp(hz, 1.f, kRate * 0.45f);
  a_ = 1.f - std::exp(-2.f * kPi * hz / kRate);
}

namespace {
// Corrects the step of a naive waveform near its discontinuity.
float polyBlep(double t, double dt) {
  // `t` is the phase and `dt` its step per sample; only samples within one step of the wrap are
  // corrected. In saw(), the values -1 just after the wrap and +1 just before it are both pulled
  // to 0.
  if (t < dt) {
    t /= dt;
    return static_cast<float>(t + t - t * t - 1.0);
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return static_cast<float>(t * t + t + t + 1.0);
  }
  return 0.f;
}
}  // namespace

float Osc::sine(float hz) {
  float v = std::sin(2.f * kPi * static_cast<float>(phase_));
  advance(hz);
  return v;
}

float Osc::saw(float hz) {
  double dt = std::fabs(hz) / kRate;
  float v = static_cast<float>(2.0 * phase_ - 1.0) - polyBlep(phase_, dt);
  advance(hz);
  return v;
}

float Osc::square(float hz) {
  double dt = std::fabs(hz) / kRate;
  // The falling edge lies half a cycle on, so its correction uses the phase shifted by 0.5 and
  // wrapped: 0.75 becomes 0.25.
  double t2 = phase_ + 0.5;
  t2 -= static_cast<double>(static_cast<int64_t>(t2));
  float v = (phase_ < 0.5 ? 1.f : -1.f) + polyBlep(phase_, dt) - polyBlep(t2, dt);
  advance(hz);
  return v;
}

float Osc::triangle(float hz) {
  float p = static_cast<float>(phase_);
  float v = p < 0.5f ? 4.f * p - 1.f : 3.f - 4.f * p;
  advance(hz);
  return v;
}

float expDecay(float t, float tau) {
  return t < 0 ? 0.f : std::exp(-t / tau);
}

float attackDecay(float t, float attack, float tau) {
  if (t < 0) return 0.f;
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / tau);
}

float bell(float t, float peakAt, float length) {
  if (t <= 0 || t >= length) return 0.f;
  // Rises to 1 at `peakAt` and falls to 0 at `length`, then smoothed: peakAt 0.2, length 1 and t
  // 0.6 give x = 0.5 and a result of 0.5.
  float x = t < peakAt ? t / peakAt : 1.f - (t - peakAt) / (length - peakAt);
  return x * x * (3.f - 2.f * x);
}

// Moves by equal ratios, as pitch is heard: 400 to 100 passes 200 halfway. Both ends must be
// nonzero and of the same sign.
float glide(float t, float duration, float from, float to) {
  if (t >= duration) return to;
  return from * std::pow(to / from, std::max(t, 0.f) / duration);
}

float midiHz(float note) {
  return 440.f * std::pow(2.f, (note - 69.f) / 12.f);
}

void mixInto(Buffer& dst, const Buffer& src, float atSeconds, float gain) {
  size_t at = framesFor(atSeconds);
  if (at >= dst.size()) return;
  size_t n = std::min(src.size(), dst.size() - at);
  for (size_t i = 0; i < n; ++i) dst[at + i] += src[i] * gain;
}

// What runs past the end carries on at the start, so tails cross the seam of a loop.
void mixIntoCircular(Buffer& dst, const Buffer& src, size_t atFrame, float gain) {
  if (dst.empty()) return;
  size_t pos = atFrame % dst.size();
  for (float s : src) {
    dst[pos] += s * gain;
    if (++pos == dst.size()) pos = 0;
  }
}

void normalize(Buffer& b, float peak) {
  float m = 0;
  for (float s : b) m = std::max(m, std::fabs(s));
  // Silence has no peak to scale by and is left alone.
  if (m <= 0) return;
  float k = peak / m;
  for (float& s : b) s *= k;
}

void fadeOut(Buffer& b, float seconds) {
  size_t n = std::min(b.size(), framesFor(seconds));
  for (size_t i = 0; i < n; ++i) b[b.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(n);
}

void fadeIn(Buffer& b, float seconds) {
  size_t n = std::min(b.size(), framesFor(seconds));
  for (size_t i = 0; i < n; ++i) b[i] *= static_cast<float>(i) / static_cast<float>(n);
}

void softClip(Buffer& b, float drive) {
  float norm = 1.f / std::tanh(drive);
  for (float& s : b) s = std::tanh(s * drive) * norm;
}

void removeDc(Buffer& b) {
  constexpr float kCornerHz = 20;
  const float pole = 1.f - 2.f * 3.14159265f * kCornerHz / kRate;
  float lastIn = 0, lastOut = 0;
  for (float& s : b) {
    const float out = s - lastIn + pole * lastOut;
    lastIn = s;
    lastOut = out;
    s = out;
  }
}

void echoes(Buffer& b, const std::vector<std::pair<float, float>>& taps) {
  // Taps read from this copy, so one echo is not echoed again by the next. mixInto() does not
  // lengthen `b`, so late echoes are cut at its end.
  Buffer dry = b;
  for (auto [delay, gain] : taps) mixInto(b, dry, delay, gain);
}

}  // namespace gf::synth
