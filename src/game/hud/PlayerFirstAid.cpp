/*
 * Gathers the two health models from one player object and treats them as a pair: either one at
 * zero means dead, and a heal fills both. A model the object lacks stays null, so each use checks
 * its pointer first.
 */
#include "game/hud/PlayerFirstAid.h"

#include "game/enemies/Health.h"
#include "game/enemies/HealthManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace gf::game {
namespace {

// Both models count health on a 0 to 100 scale.
constexpr float kFullHealth = 100;

}  // namespace

PlayerHealthModels healthModelsOn(gf::GameObject& player) {
  return {player.getComponent<Health>(), player.getComponent<HealthManager>()};
}

PlayerHealthModels playerHealthModels(const gf::World& world) {
  if (Health* health = world.findObjectOfType<Health>()) return healthModelsOn(health->gameObject());
  for (HealthManager* manager : world.findObjectsOfType<HealthManager>())
    if (manager->isPlayer) return healthModelsOn(manager->gameObject());
  return {};
}

// With neither model present this is false, so a scene without a player doesn't count as a death.
bool runOut(const PlayerHealthModels& player) {
  return (player.health && player.health->health <= 0) || (player.manager && player.manager->IsDead());
}

void healToFull(const PlayerHealthModels& player) {
  if (player.health) player.health->SetHealthToFull();
  if (player.manager) player.manager->SetHealth(kFullHealth);
}

}  // namespace gf::game
