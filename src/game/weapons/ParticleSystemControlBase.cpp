/*
 * Plays a weapon's muzzle particles on request and registers both effect actions by name, the
 * second being pure virtual and so supplied by the concrete weapon.
 */
#include "game/weapons/ParticleSystemControlBase.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/particles/ParticleSystem.h"

namespace gf::game {

void ParticleSystemControlBase::reflect(gf::ClassBuilder<ParticleSystemControlBase>& c) {
  c.field("EnableParticleSystem", &ParticleSystemControlBase::EnableParticleSystem)
      .field("PartSystem", &ParticleSystemControlBase::PartSystem)
      .op("PlayParticleSystem", &ParticleSystemControlBase::PlayParticleSystem)
      .op("ParticleSystemAction", &ParticleSystemControlBase::ParticleSystemAction);
}

// The switch is tested before the reference, so a weapon with the effect off may leave
// `PartSystem` empty without logging an error.
void ParticleSystemControlBase::PlayParticleSystem() {
  if (!EnableParticleSystem) return;
  if (gf::ParticleSystem* system = PartSystem.get())
    system->play();
  else
    gf::Log::errorf("{} on '{}' has no PartSystem (muzzle particle system); no muzzle effect", type().name,
                    gameObject().path());
}

}  // namespace gf::game
