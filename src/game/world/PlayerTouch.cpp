#include "game/world/PlayerTouch.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

namespace gf::game {

gf::GameObject* playerEntering(gf::Collider& other) {
  gf::GameObject& object = other.gameObject();
  return object.compareTag("Player") ? &object : nullptr;
}

}  // namespace gf::game
