#pragma once

#include "platform/core/Component.h"

namespace gf {

enum class ParticleBlend { Alpha, Additive };
GF_ENUM_NAMES(ParticleBlend, {"Alpha", 0}, {"Additive", 1})

// How the renderer draws the particle system on the same object: blended
// over the scene (smoke, dust, blood) or added to it (fire, sparks, muzzle
// flashes). Particles of systems without one are alpha blended.
class ParticleLook : public Component {
  GF_COMPONENT(ParticleLook, Component)
 public:
  ParticleLook() { receivesUpdates_ = false; }

  ParticleBlend blend = ParticleBlend::Alpha;
  // Particles fade out over the last part of their life, this fraction of it.
  float fadeOut = 0.5f;

  static void reflect(ClassBuilder<ParticleLook>& c);
};

}  // namespace gf
