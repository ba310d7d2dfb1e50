/*
 * Keeps the tables of collider and body records, and puts Bullet objects into the world or takes
 * them out. Components hold their table index in slot_, and freed slots are reused, last freed
 * first. Adding only registers and marks a component, leaving shapes to the next catch-up, while
 * removing takes its Bullet object out at once.
 */
#include "platform/physics/PhysicsWorldImpl.h"

#include <algorithm>

namespace gf {

using namespace physics;
using bullet::toBt;
using bullet::toGlm;

void PhysicsWorld::Impl::addCollider(Collider& c) {
  if (c.slot_ >= 0) return;
  int slot;
  if (!freeColliders.empty()) {
    slot = freeColliders.back();
    freeColliders.pop_back();
  } else {
    slot = static_cast<int>(colliders.size());
    colliders.emplace_back();
  }
  // Taken only now, since emplace_back may move the records.
  ColliderRecord& r = colliders[static_cast<size_t>(slot)];
  r = ColliderRecord{};
  r.ref = &c;
  r.used = true;
  c.slot_ = slot;
  markCollider(slot, kRefresh);
  structureChanged();
  dirty = true;
}

void PhysicsWorld::Impl::removeCollider(int slot) {
  ColliderRecord& r = colliders[static_cast<size_t>(slot)];
  // Must come before the record is wiped: it needs object and body to undo their links.
  deactivate(r);
  if (Collider* c = r.ref.get()) c->slot_ = -1;
  r = ColliderRecord{};
  freeColliders.push_back(slot);
  structureChanged();
  dirty = true;
}

void PhysicsWorld::Impl::addBody(Rigidbody& b) {
  if (b.slot_ >= 0) return;
  int slot;
  if (!freeBodies.empty()) {
    slot = freeBodies.back();
    freeBodies.pop_back();
  } else {
    slot = static_cast<int>(bodies.size());
    bodies.emplace_back();
  }
  BodyRecord& r = bodies[static_cast<size_t>(slot)];
  r = BodyRecord{};
  r.ref = &b;
  r.used = true;
  b.slot_ = slot;
  markBody(slot);
  // Colliders already on its object and below now belong to it.
  markColliderTree(b.gameObject());
  structureChanged();
  dirty = true;
}

void PhysicsWorld::Impl::removeBody(int slot) {
  BodyRecord& r = bodies[static_cast<size_t>(slot)];
  takeOutOfWorld(r);
  // Its colliders fall back to static (or to another body) at the next catch-up.
  for (int child : r.children) {
    ColliderRecord& c = colliders[static_cast<size_t>(child)];
    // Reset by hand, because deactivate would erase from r.children while this loop walks it.
    c.body = -1;
    c.active = false;
    c.built = BuiltShape{};
    markCollider(child, kRefresh);
  }
  if (Rigidbody* b = r.ref.get()) {
    // Cleared before the marking below, so the slot being freed is not marked as a body again.
    b->slot_ = -1;
    markColliderTree(b->gameObject());
  } else {
    everything = true;  // triggers that rode it are found by a full look
  }
  r = BodyRecord{};
  freeBodies.push_back(slot);
  structureChanged();
  dirty = true;
}

void PhysicsWorld::Impl::takeOutOfWorld(BodyRecord& r) {
  if (r.body && r.inWorld) dynamics.removeRigidBody(r.body.get());
  r.inWorld = false;
}

void PhysicsWorld::Impl::putInWorld(BodyRecord& r) {
  if (!r.body || r.inWorld) return;
  if (r.kinematic)
    dynamics.addRigidBody(r.body.get(), bullet::kKinematicGroup, bullet::kKinematicMask);
  else
    dynamics.addRigidBody(r.body.get(), bullet::kDynamicGroup, bullet::kDynamicMask);
  r.inWorld = true;
}

void PhysicsWorld::Impl::deactivate(ColliderRecord& r) {
  if (r.object) {
    dynamics.removeCollisionObject(r.object.get());
    r.object.reset();
  }
  if (r.body >= 0) {
    BodyRecord& b = bodies[static_cast<size_t>(r.body)];
    // The index comes from the address, so r must be an element of colliders.
    const int slot = static_cast<int>(&r - colliders.data());
    b.children.erase(std::remove(b.children.begin(), b.children.end(), slot), b.children.end());
    // The body's Bullet shape may still point at this one, so it is kept until rebuildBody has set
    // a new shape.
    b.retired.push_back(std::move(r.built));
    b.shapeDirty = true;
    r.body = -1;
  }
  r.built = BuiltShape{};
  r.active = false;
  r.posed = false;
  structureChanged();
}

}  // namespace gf
