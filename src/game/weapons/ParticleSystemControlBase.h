#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gf {
class ParticleSystem;
}

namespace gf::game {

// A weapon's effects: the muzzle particle system, and a second action of the
// concrete weapon (a casing, a launched or thrown grenade).
class ParticleSystemControlBase : public gf::Component {
  GF_COMPONENT(ParticleSystemControlBase, gf::Component)
 public:
  bool EnableParticleSystem = false;
  gf::Ref<gf::ParticleSystem> PartSystem;

  virtual void ParticleSystemAction() = 0;
  // Plays the muzzle effect when it is switched on.
  void PlayParticleSystem();

  static void reflect(gf::ClassBuilder<ParticleSystemControlBase>& c);
};

}  // namespace gf::game
