/*
 * Rebuilds the casing's throw line every physics step, clearing first so that the list holds one
 * current line or none.
 */
#include "game/weapons/ParticleSystemShootGun.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace gf::game {

void ParticleSystemShootGun::fixedUpdate() {
  debugLines_.clear();
  gf::GameObject* from = newPositionBuh.get();
  gf::GameObject* to = movePositionBuh.get();
  if (from && to)
    debugLines_.push_back({from->transform().position(), to->transform().position(), {0, 1, 0, 1}});
}

}  // namespace gf::game
