/*
 * Asks both health models in turn; either one alone can declare the player dead.
 */
#include "game/player/PlayerLife.h"

#include "game/enemies/Health.h"
#include "game/enemies/HealthManager.h"

namespace gf::game {

bool playerAlive(const Health* health, const HealthManager* body) {
  if (health && health->health < 1) return false;
  return !(body && body->IsDead());
}

}  // namespace gf::game
