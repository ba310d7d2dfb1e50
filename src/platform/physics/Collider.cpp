/*
 * Ties colliders to the world's PhysicsWorld: enabling and disabling report to it, or do nothing
 * when that service is absent. The owning body is not cached here but looked up on each call.
 */
#include "platform/physics/Collider.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace gf {

// Searches this object first, then each parent. A disabled body is passed over, so one higher up
// can take its place.
Rigidbody* Collider::attachedRigidbody() const {
  // Runs for every collider on every physics step: no allocation.
  const TypeInfo& bodyType = Rigidbody::staticType();
  for (const GameObject* g = &gameObject(); g; g = g->parent())
    for (const auto& c : g->components())
      if (c->type().isA(bodyType) && c->isActiveAndEnabled()) return static_cast<Rigidbody*>(c.get());
  return nullptr;
}

int Collider::layer() const {
  return gameObject().layer;
}

void Collider::onEnable() {
  if (auto* physics = world().service<PhysicsWorld>()) physics->colliderEnabled(*this);
}

void Collider::onDisable() {
  if (auto* physics = world().service<PhysicsWorld>()) physics->colliderDisabled(*this);
}

void Collider::reflect(ClassBuilder<Collider>& c) {
  c.field("isTrigger", &Collider::isTrigger);
  c.field("triggerTag", &Collider::triggerTag);
  c.field("center", &Collider::center);
  c.property("attachedRigidbody", [](Collider& self) -> Value {
    Rigidbody* body = self.attachedRigidbody();
    // A collider without a body yields an empty handle.
    return RefValue{body ? body->handle() : Handle{}};
  });
}

}  // namespace gf
