/*
 * Knocks nearby bodies away when the player runs into a block. The collision only starts the push;
 * the bodies that receive it come from a sphere query around the player, whether they are blocks
 * or not.
 */
#include "game/player/PlayerCollisionDetection.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/ForceMode.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

#include <set>

namespace gf::game {
namespace {

constexpr const char* kBlockTag = "BuildingBlock";

bool isBlock(const gf::Collision& c) {
  // The tag may sit on the touched object or on the object holding its rigidbody, so an untagged
  // child collider of a block still counts.
  if (c.gameObject && c.gameObject->compareTag(kBlockTag)) return true;
  return c.rigidbody && c.rigidbody->gameObject().compareTag(kBlockTag);
}

}  // namespace

void PlayerCollisionDetection::reflect(gf::ClassBuilder<PlayerCollisionDetection>& c) {
  c.field("reach", &PlayerCollisionDetection::reach)
      .field("pushStrength", &PlayerCollisionDetection::pushStrength)
      .field("pushRadius", &PlayerCollisionDetection::pushRadius)
      .field("pushLift", &PlayerCollisionDetection::pushLift);
}

void PlayerCollisionDetection::onCollisionEnter(const gf::Collision& collision) {
  if (!isBlock(collision)) return;
  auto* physics = world().service<gf::PhysicsWorld>();
  if (!physics) return;
  const glm::vec3 centre = transform().position();
  const gf::Rigidbody* self = getComponent<gf::Rigidbody>();
  // A body with several colliders turns up once for each of them; the set makes sure it is pushed
  // only once.
  std::set<gf::Rigidbody*> pushed;
  for (gf::Collider* c : physics->overlapSphere(centre, reach)) {
    gf::Rigidbody* body = c ? c->attachedRigidbody() : nullptr;
    // The player does not push itself.
    if (!body || body == self || !pushed.insert(body).second) continue;
    // `reach` chooses the bodies, while pushRadius shapes only the force, so raising pushRadius
    // alone adds no bodies.
    body->addExplosionForce(pushStrength, centre, pushRadius, pushLift, gf::ForceMode::Impulse);
  }
}

}  // namespace gf::game
