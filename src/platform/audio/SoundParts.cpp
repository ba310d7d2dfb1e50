/*
 * Renders short mono pieces sample by sample for recipes to combine. A piece starts as silence()
 * of the wanted length, and a loop then fills it from oscillators, noise and filters, shaped by
 * envelopes over time in seconds. Oscillators and filters carry state from one sample to the next,
 * so samples must be computed in order. Noise comes from an Rng seeded by the caller, and the
 * order of its draws shapes the result.
 */
#include "platform/audio/SoundParts.h"

#include <algorithm>
#include <cmath>

namespace gf::synth {

namespace {
constexpr size_t kControlEvery = 16;  // samples between filter updates

// Needs at least one key, with keys sorted by time; times outside their range hold the end key.
// The two early returns guarantee a key on both sides of `hi`. With keys at 0, 0.2 and 0.6 and t =
// 0.3, a is the key at 0.2, b the one at 0.6 and u = 0.25, so an f0 going from 100 to 140 gives
// 110.
VoiceKey interpolate(const std::vector<VoiceKey>& keys, float t) {
  if (t <= keys.front().t) return keys.front();
  if (t >= keys.back().t) return keys.back();
  auto hi = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const VoiceKey& k) { return v < k.t; });
  const VoiceKey& b = *hi;
  const VoiceKey& a = *(hi - 1);
  float u = (b.t > a.t) ? (t - a.t) / (b.t - a.t) : 1.f;
  auto mix = [u](float x, float y) { return x + (y - x) * u; };
  return {t,
          mix(a.f0, b.f0),
          mix(a.voiced, b.voiced),
          mix(a.f1, b.f1),
          mix(a.f2, b.f2),
          mix(a.f3, b.f3),
          mix(a.aspiration, b.aspiration),
          mix(a.frication, b.frication),
          mix(a.fricHz, b.fricHz)};
}
}  // namespace

Buffer thump(float seconds, float hzFrom, float hzTo, float sweep, float tau, float attack) {
  Buffer b = silence(seconds);
  Osc osc;
  for (size_t i = 0; i < b.size(); ++i) {
    float t = timeAt(i);
    b[i] = osc.sine(glide(t, sweep, hzFrom, hzTo)) * attackDecay(t, attack, tau);
  }
  return b;
}

Buffer filteredNoise(float seconds, uint32_t seed, Band band, float q,
                     const std::function<float(float)>& cutoff, const std::function<float(float)>& envelope) {
  Buffer b = silence(seconds);
  Rng rng(seed);
  Svf f;
  for (size_t i = 0; i < b.size(); ++i) {
    float t = timeAt(i);
    // Index 0 passes this test, so the filter has its coefficients before the first tick.
    if (i % kControlEvery == 0) f.set(cutoff(t), q);
    Svf::Out o = f.tick(rng.white());
    float v = band == Band::Low ? o.low : band == Band::Band ? o.band : o.high;
    b[i] = v * envelope(t);
  }
  return b;
}

Buffer metalHit(float seconds, const std::vector<Partial>& partials, float tickGain, uint32_t seed) {
  Buffer b = silence(seconds);
  Rng rng(seed);
  for (const Partial& p : partials) {
    // A random start phase per partial keeps stacked hits from sounding cloned.
    Osc osc(0.5 * (1.0 + rng.white()));
    for (size_t i = 0; i < b.size(); ++i) b[i] += osc.sine(p.hz) * p.gain * expDecay(timeAt(i), p.tau);
  }
  Svf hp(3000.f, 0.7f);
  size_t tick = std::min(b.size(), framesFor(0.004f));
  for (size_t i = 0; i < tick; ++i) b[i] += hp.high(rng.white()) * tickGain * (1.f - float(i) / float(tick));
  return b;
}

Buffer crackle(float seconds, float perSecond, float clickHz, const std::function<float(float)>& envelope,
               uint32_t seed) {
  Buffer b = silence(seconds);
  Rng rng(seed);
  // The chance that any one sample starts a click, which averages out to `perSecond` clicks a
  // second. The band filter below then turns each single-sample impulse into a short ring around
  // `clickHz`.
  float chance = perSecond / kRate;
  for (size_t i = 0; i < b.size(); ++i)
    if (0.5f * (rng.white() + 1.f) < chance) b[i] = rng.white() * envelope(timeAt(i));
  Svf f(clickHz, 2.f);
  for (float& s : b) s = f.band(s) * 4.f;
  return b;
}

Buffer formantVoice(float seconds, const std::vector<VoiceKey>& keys, const VoiceStyle& style,
                    uint32_t seed) {
  Buffer b = silence(seconds);
  // interpolate() and keys.front() both need a key, so no keys means silence.
  if (keys.empty()) return b;
  Rng rng(seed);
  Osc glottis;
  OnePole tilt(style.brightness);
  Svf r1, r2, r3, fric;
  float wander = 0, pulseGain = 1;
  double lastPhase = 0;
  VoiceKey k = keys.front();
  for (size_t i = 0; i < b.size(); ++i) {
    float t = timeAt(i);
    if (i % kControlEvery == 0) {
      k = interpolate(keys, t);
      // Centre over bandwidth gives the filter's q: an f1 of 800 with style.bandwidth 1 gives 10,
      // and with 2 gives 5.
      r1.set(k.f1, k.f1 / (80.f * style.bandwidth));
      r2.set(k.f2, k.f2 / (110.f * style.bandwidth));
      r3.set(k.f3, k.f3 / (160.f * style.bandwidth));
      fric.set(k.fricHz, 1.2f);
      // A random walk that leaks back towards zero, so the pitch drifts but does not run away. It
      // steps once per control update, so changing kControlEvery also changes the speed of the
      // drift.
      wander = 0.995f * wander + 0.1f * rng.white() * style.jitter;
    }
    float buzz = tilt.low(glottis.saw(k.f0 * (1.f + wander)));
    // The phase falls only when it wraps. Drawing the loudness there holds it for a whole pulse; a
    // creak of 0.4 puts it between 0.6 and 1.
    if (glottis.phase() < lastPhase)  // a new glottal period
      pulseGain = 1.f - style.creak * 0.5f * (1.f + rng.white());
    lastPhase = glottis.phase();
    float breath = rng.white();
    float source = buzz * k.voiced * pulseGain + breath * k.aspiration * 0.3f;
    float tract = r1.band(source) + 0.6f * r2.band(source) + 0.35f * r3.band(source);
    b[i] = tract + fric.band(rng.white()) * k.frication * 0.5f;
  }
  return b;
}

Buffer sawPad(float seconds, const std::vector<float>& hz, float detuneCents,
              const std::function<float(float)>& cutoff, const std::function<float(float)>& envelope) {
  Buffer b = silence(seconds);
  std::vector<Osc> oscs(hz.size() * 2);
  for (size_t j = 0; j < oscs.size(); ++j) oscs[j] = Osc(0.37 * double(j));
  // There are 1200 cents to an octave, so 12 cents gives about 1.007. One saw is raised and its
  // partner lowered by that ratio, leaving them 24 cents apart.
  float up = std::pow(2.f, detuneCents / 1200.f);
  Svf f;
  // Dividing by the number of saws keeps large chords from growing louder; the max() avoids a
  // division by zero when `hz` is empty.
  float norm = 1.f / float(std::max<size_t>(1, oscs.size()));
  for (size_t i = 0; i < b.size(); ++i) {
    float t = timeAt(i);
    if (i % kControlEvery == 0) f.set(cutoff(t), 0.9f);
    float s = 0;
    for (size_t j = 0; j < hz.size(); ++j) s += oscs[2 * j].saw(hz[j] * up) + oscs[2 * j + 1].saw(hz[j] / up);
    b[i] = f.low(s * norm) * envelope(t);
  }
  return b;
}

Buffer fmTone(float seconds, float hz, float ratio, float index, float indexTau, float ampTau, float attack) {
  Buffer b = silence(seconds);
  Osc carrier, modulator;
  for (size_t i = 0; i < b.size(); ++i) {
    float t = timeAt(i);
    // The modulator swings the carrier's frequency by a fraction of `hz`: 400 Hz with an index of
    // 0.5 starts out moving between 200 and 600 Hz.
    float mod = modulator.sine(hz * ratio) * index * expDecay(t, indexTau);
    b[i] = carrier.sine(hz * (1.f + mod)) * attackDecay(t, attack, ampTau);
  }
  return b;
}

}  // namespace gf::synth
