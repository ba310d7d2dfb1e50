#pragma once

#include "game/weapons/ParticleSystemControlBase.h"

namespace gf::game {

// The grenade launcher: its second action fires a grenade from the muzzle.
class ParticleSystemGrenade : public ParticleSystemControlBase {
  GF_COMPONENT(ParticleSystemGrenade, ParticleSystemControlBase)
 public:
  gf::ObjRef newPositionEndGun;  // the muzzle point
  gf::ObjRef Grenade;            // the grenade template
  float deltaForce = 0.01f;

  void ParticleSystemAction() override;

  static void reflect(gf::ClassBuilder<ParticleSystemGrenade>& c);
};

}  // namespace gf::game
