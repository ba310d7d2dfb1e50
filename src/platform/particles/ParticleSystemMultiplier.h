#pragma once

#include "platform/core/Component.h"

namespace gf {

// Scales an explosion effect for a bigger or smaller blast: every particle
// system on this object and below it gets its start size and speed times
// `multiplier`, its start lifetime times the midpoint of `multiplier` and 1,
// and is cleared and played again.
class ParticleSystemMultiplier : public Component {
  GF_COMPONENT(ParticleSystemMultiplier, Component)
 public:
  ParticleSystemMultiplier();

  float multiplier = 1;
  // The blast sound: any component with a reflected "play" (or "Play")
  // operation of no arguments, an AudioSource in practice; reached through
  // reflection so that particles need not depend on the audio service.
  Ref<Component> soundExplosion;

  static void reflect(ClassBuilder<ParticleSystemMultiplier>& c);

  // Plays the sound, then rescales and restarts the systems.
  void ExecPartSystem();
};

}  // namespace gf
