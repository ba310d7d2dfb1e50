/*
 * Ejects a casing by copying its template at one point and pushing the copy towards a second point
 * through spawnWithImpulse.
 */
#include "game/weapons/ParticleSystemGun.h"

#include "game/weapons/SpawnWithImpulse.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

namespace gf::game {

void ParticleSystemGun::reflect(gf::ClassBuilder<ParticleSystemGun>& c) {
  c.field("newPositionBuh", &ParticleSystemGun::newPositionBuh)
      .field("movePositionBuh", &ParticleSystemGun::movePositionBuh)
      .field("newBush", &ParticleSystemGun::newBush)
      .field("deltaForce", &ParticleSystemGun::deltaForce);
}

void ParticleSystemGun::ParticleSystemAction() {
  gf::GameObject* from = newPositionBuh.get();
  gf::GameObject* to = movePositionBuh.get();
  if (!from || !to) {
    gf::Log::errorf("{} on '{}' has no {}; no casing is ejected", type().name, gameObject().path(),
                    !from ? "newPositionBuh" : "movePositionBuh");
    return;
  }
  // The difference is not normalized, so the distance between the points sets the strength as well
  // as the direction: points 0.5 apart with `deltaForce` 0.01 give an impulse of 0.005, and moving
  // them twice as far apart doubles it.
  const glm::vec3 impulse = (to->transform().position() - from->transform().position()) * deltaForce;
  spawnWithImpulse(type().name, newBush.get(), "newBush", *from, impulse);
}

}  // namespace gf::game
