#include "content/templates/Templates.h"

#include "game/enemies/Health.h"
#include "game/enemies/HealthManager.h"
#include "game/player/PlayerBehaviorListener.h"
#include "game/player/PlayerSitDown.h"
#include "platform/character/CharacterRules.h"
#include "platform/character/FirstPersonController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/PrefabLibrary.h"

namespace gf::content {
namespace {

// The player walks and looks only while neither health model has run out:
// the integer one at 1 or more, the float one the zombies wear down above 0.
// A rule of code, not a number: it is attached here rather than in data.
std::shared_ptr<gf::CharacterRules> playerRules() {
  static const auto rules = [] {
    auto r = std::make_shared<gf::CharacterRules>("player");
    r->bind = [](gf::FirstPersonController& controller) {
      gf::Ref<gf::game::Health> health = controller.getComponent<gf::game::Health>();
      gf::Ref<gf::game::HealthManager> body = controller.getComponent<gf::game::HealthManager>();
      // A level's player may carry only the health model its enemies wear
      // down; with neither, nothing stops it.
      if (!health && !body) {
        gf::Log::errorf("'{}' has neither Health nor HealthManager; nothing stops its movement",
                        controller.gameObject().path());
        return;
      }
      // No jumping from a crouch: in a tunnel it would be into the roof.
      gf::Ref<gf::game::PlayerSitDown> crouch = controller.getComponent<gf::game::PlayerSitDown>();
      gf::Ref<gf::game::PlayerBehaviorListener> arms =
          controller.getComponent<gf::game::PlayerBehaviorListener>();
      controller.canJump = [crouch, arms] {
        if (crouch && crouch->crouching()) return false;
        return !(arms && arms->PlayerPosition == gf::game::PlayerBehavior::Sit);
      };
      const bool hasHealth = bool(health), hasBody = bool(body);
      controller.canAct = [health, body, hasHealth, hasBody] {
        const bool integerLeft = !hasHealth || (health && health->health >= 1);
        const bool floatLeft = !hasBody || (body && body->health > 0);
        return integerLeft && floatLeft;
      };
    };
    return r;
  }();
  return rules;
}

}  // namespace

gf::GameObject* buildZombieTemplate(gf::World& world) {
  return gf::PrefabLibrary::sceneTemplate(world, "Zombie");
}

gf::GameObject* buildPlayerTemplate(gf::World& world, const char* prefab) {
  gf::GameObject* player = gf::PrefabLibrary::sceneTemplate(world, prefab);
  if (!player) return nullptr;
  if (auto* controller = player->getComponent<gf::FirstPersonController>())
    controller->rules = playerRules();
  else
    gf::Log::error("the Player prefab has no FirstPersonController; the player cannot move");
  return player;
}

}  // namespace gf::content
