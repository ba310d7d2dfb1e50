#pragma once

#include "game/weapons/ParticleSystemControlBase.h"

namespace gf::game {

// A gun that throws out a spent casing as its second action.
class ParticleSystemGun : public ParticleSystemControlBase {
  GF_COMPONENT(ParticleSystemGun, ParticleSystemControlBase)
 public:
  gf::ObjRef newPositionBuh;   // where the casing appears
  gf::ObjRef movePositionBuh;  // where it is thrown towards
  gf::ObjRef newBush;          // the casing template
  float deltaForce = 0.01f;

  void ParticleSystemAction() override;

  static void reflect(gf::ClassBuilder<ParticleSystemGun>& c);
};

}  // namespace gf::game
