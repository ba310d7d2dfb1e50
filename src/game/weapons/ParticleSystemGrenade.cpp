/*
 * Fires a copy of the grenade template from the muzzle point, with an impulse along the muzzle's
 * forward direction scaled by `deltaForce`.
 */
#include "game/weapons/ParticleSystemGrenade.h"

#include "game/weapons/SpawnWithImpulse.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

namespace gf::game {

void ParticleSystemGrenade::reflect(gf::ClassBuilder<ParticleSystemGrenade>& c) {
  c.field("newPositionEndGun", &ParticleSystemGrenade::newPositionEndGun)
      .field("Grenade", &ParticleSystemGrenade::Grenade)
      .field("deltaForce", &ParticleSystemGrenade::deltaForce);
}

void ParticleSystemGrenade::ParticleSystemAction() {
  gf::GameObject* muzzle = newPositionEndGun.get();
  // The muzzle is checked here because its transform is read below and spawnWithImpulse takes it
  // by reference; a missing template is reported by that function instead.
  if (!muzzle) {
    gf::Log::errorf("{} on '{}' has no newPositionEndGun; no grenade leaves", type().name,
                    gameObject().path());
    return;
  }
  spawnWithImpulse(type().name, Grenade.get(), "Grenade", *muzzle,
                   muzzle->transform().forward() * deltaForce);
}

}  // namespace gf::game
