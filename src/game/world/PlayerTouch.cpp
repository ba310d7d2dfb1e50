#include "game/world/PlayerTouch.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace gf::game {

gf::GameObject* playerEntering(gf::Collider& other) {
  gf::GameObject& object = other.gameObject();
  if (object.compareTag("Player")) return &object;
  // A collider on a part of the player's body (a crouching capsule) moves
  // with the tagged body it belongs to.
  if (gf::Rigidbody* body = other.attachedRigidbody(); body && body->gameObject().compareTag("Player"))
    return &body->gameObject();
  return nullptr;
}

}  // namespace gf::game
