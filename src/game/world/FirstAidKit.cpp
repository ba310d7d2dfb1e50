#include "game/world/FirstAidKit.h"

#include "game/enemies/Health.h"
#include "game/enemies/HealthManager.h"
#include "game/hud/PlayerFirstAid.h"
#include "game/world/Bobbing.h"
#include "game/world/PlayerTouch.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace gf::game {
namespace {

constexpr float kFullHealth = 100;

// The models of the player's body, whichever object of it the trigger met.
PlayerHealthModels modelsOfBody(gf::GameObject& touched) {
  if (auto* health = touched.getComponentInParent<Health>()) return healthModelsOn(health->gameObject());
  if (auto* manager = touched.getComponentInParent<HealthManager>())
    return healthModelsOn(manager->gameObject());
  return {};
}

// Whichever model the level's enemies wear down decides: wave zombies take
// the float health, the behaviour-driven enemies the integer one.
bool belowFull(const PlayerHealthModels& player) {
  return (player.health && player.health->health < kFullHealth) ||
         (player.manager && player.manager->health < kFullHealth);
}

}  // namespace

void FirstAidKit::reflect(gf::ClassBuilder<FirstAidKit>& c) {
  c.field("posY", &FirstAidKit::posY)
      .field("startY", &FirstAidKit::startY)
      .field("Up", &FirstAidKit::Up)
      .field("Down", &FirstAidKit::Down);
}

void FirstAidKit::start() {
  startY = transform().position().y;
}

void FirstAidKit::fixedUpdate() {
  Bobbing bob{posY, startY, Up, Down};
  bob.step(transform(), world().time().fixedDeltaTime);
  Up = bob.Up;
  Down = bob.Down;
}

void FirstAidKit::onTriggerEnter(gf::Collider& other) {
  gf::GameObject* player = playerEntering(other);
  if (!player || gameObject().isDestroying()) return;
  const PlayerHealthModels models = modelsOfBody(*player);
  if (!models.any()) {
    reportOnce("the player has neither Health nor HealthManager; the kit heals nothing");
    return;
  }
  // A kit heals the living only, as the first-aid button does.
  if (runOut(models) || !belowFull(models)) return;
  healToFull(models);
  world().destroy(&gameObject());
}

}  // namespace gf::game
