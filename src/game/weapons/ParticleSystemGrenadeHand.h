#pragma once

#include "game/weapons/ParticleSystemGrenade.h"

namespace gf::game {

// The hand grenade: thrown with the same steps as a launched one.
class ParticleSystemGrenadeHand : public ParticleSystemGrenade {
  GF_COMPONENT(ParticleSystemGrenadeHand, ParticleSystemGrenade)
};

}  // namespace gf::game
