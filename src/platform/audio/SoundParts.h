#pragma once

#include "platform/audio/Synth.h"

#include <functional>
#include <vector>

// Composite pieces the sound recipes are assembled from.
namespace gf::synth {

// A sine whose pitch glides from `hzFrom` to `hzTo` over `sweep` seconds,
// decaying with time constant `tau`: the body of knocks, steps and blows.
Buffer thump(float seconds, float hzFrom, float hzTo, float sweep, float tau, float attack = 0.001f);

enum class Band { Low, Band, High };
// Noise through a moving filter: `cutoff(t)` in hertz, `envelope(t)` for
// loudness. The filter follows the cutoff every few samples.
Buffer filteredNoise(float seconds, uint32_t seed, Band band, float q,
                     const std::function<float(float)>& cutoff, const std::function<float(float)>& envelope);

// A struck metal part: decaying inharmonic partials plus a broadband tick.
struct Partial {
  float hz, gain, tau;
};
Buffer metalHit(float seconds, const std::vector<Partial>& partials, float tickGain, uint32_t seed);

// Sparse random clicks, for the crackle of debris and gravel.
Buffer crackle(float seconds, float perSecond, float clickHz, const std::function<float(float)>& envelope,
               uint32_t seed);

// A crude vocal tract: a glottal buzz and noise through three formant
// resonators, driven by keyframes that are interpolated linearly.
struct VoiceKey {
  float t;
  float f0;          // pitch of the buzz
  float voiced;      // loudness of the buzz
  float f1, f2, f3;  // formant centres
  float aspiration;  // breath noise through the formants
  float frication;   // hiss outside the formants (f, s, t, p)
  float fricHz;
};
struct VoiceStyle {
  float jitter = 0.01f;     // random pitch wander, as a fraction
  float creak = 0.f;        // 0..1: irregular pulse loudness (growls, groans)
  float bandwidth = 1.f;    // scales formant bandwidths (wider = rougher)
  float brightness = 2200;  // lowpass on the buzz
};
Buffer formantVoice(float seconds, const std::vector<VoiceKey>& keys, const VoiceStyle& style, uint32_t seed);

// Two detuned saws through a lowpass: the bread of pads, drones and stabs.
Buffer sawPad(float seconds, const std::vector<float>& hz, float detuneCents,
              const std::function<float(float)>& cutoff, const std::function<float(float)>& envelope);

// A two-operator FM tone (bells, chimes, plucks).
Buffer fmTone(float seconds, float hz, float ratio, float index, float indexTau, float ampTau,
              float attack = 0.002f);

}  // namespace gf::synth
