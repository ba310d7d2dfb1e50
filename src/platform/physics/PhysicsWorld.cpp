/*
 * Connects the world's component and step hooks to the Bullet simulation held in Impl. Changes to
 * components mostly mark records or set the dirty flag, and a later catch-up, at the start of a
 * fixed step or outside one, brings the simulation into line. A component's slot_ is its index
 * into Impl's records, and a negative slot means it has none.
 */
#include "platform/physics/PhysicsWorldImpl.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace gf {

using namespace physics;
using bullet::toBt;
using bullet::toGlm;

PhysicsWorld::PhysicsWorld(World& world) : Service(world), impl_(std::make_unique<Impl>(*this)) {
  impl_->dynamics.setGravity(toBt(impl_->gravity));
  // Each moved object looks for new pairs itself, and only once it leaves a
  // box grown ahead of its motion by half its size: a crowd's large sight
  // volumes then walk the tree every few dozen steps, not the whole tree
  // against itself every step.
  impl_->broadphase.m_deferedcollide = false;
  impl_->broadphase.m_prediction = 0.5f;
  impl_->broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&impl_->pairFilter);
  // Moves reach the simulation through the world's log, not a walk of every
  // collider.
  world.keepMoveLog(true);
  // Components made before the service existed.
  for (GameObject* g : world.allObjects()) {
    if (!g || g->isTemplate()) continue;
    for (auto& c : g->components()) onComponentAdded(*c);
  }
}

PhysicsWorld::~PhysicsWorld() {
  world().keepMoveLog(false);
  // Colliders go first, while the body records that their `body` index names still exist.
  for (size_t i = 0; i < impl_->colliders.size(); ++i)
    if (impl_->colliders[i].used) impl_->removeCollider(static_cast<int>(i));
  for (size_t i = 0; i < impl_->bodies.size(); ++i)
    if (impl_->bodies[i].used) impl_->removeBody(static_cast<int>(i));
}

void PhysicsWorld::setGravity(const glm::vec3& g) {
  impl_->gravity = g;
  impl_->dynamics.setGravity(toBt(g));
  // Bullet's setGravity also writes to bodies it holds, without knowing a Rigidbody's own gravity
  // setting, so applyGravity has to run again after it.
  for (auto& r : impl_->bodies)
    if (r.used && r.body)
      if (Rigidbody* rb = r.ref.get()) impl_->applyGravity(r, *rb);
}

glm::vec3 PhysicsWorld::gravity() const {
  return impl_->gravity;
}

void PhysicsWorld::onComponentAdded(Component& c) {
  if (c.gameObject().isTemplate()) return;
  if (c.type().isA(Collider::staticType()))
    impl_->addCollider(static_cast<Collider&>(c));
  else if (c.type().isA(Rigidbody::staticType()))
    impl_->addBody(static_cast<Rigidbody&>(c));
}

void PhysicsWorld::onComponentRemoved(Component& c) {
  if (c.type().isA(Collider::staticType())) {
    auto& col = static_cast<Collider&>(c);
    if (col.slot_ < 0) return;
    // Pairs end while the slot still leads to this collider's record. The slot is tested again
    // afterwards in case ending them has already given it up.
    impl_->endPairsOf(col);
    if (col.slot_ >= 0) impl_->removeCollider(col.slot_);
  } else if (c.type().isA(Rigidbody::staticType())) {
    auto& body = static_cast<Rigidbody&>(c);
    if (body.slot_ >= 0) impl_->removeBody(body.slot_);
  }
}

void PhysicsWorld::colliderEnabled(Collider& c) {
  if (c.slot_ >= 0) impl_->markCollider(c.slot_, Impl::kRefresh);
  impl_->dirty = true;
}

void PhysicsWorld::colliderDisabled(Collider& c) {
  if (ColliderRecord* r = impl_->recordOf(c)) {
    // The shape leaves the simulation now, not at the next catch-up, but the record keeps its slot
    // so that enabling the collider can mark it again.
    impl_->deactivate(*r);
    r->attached.reset();
    impl_->markCollider(c.slot_, Impl::kRefresh);
  }
  impl_->dirty = true;
  impl_->endPairsOf(c);
}

void PhysicsWorld::bodyChanged(Rigidbody& b) {
  if (b.slot_ >= 0) impl_->markBody(b.slot_);
  // Whether a collider joins a body's shape or stands alone depends on the body, so those at and
  // under its object are looked at again.
  impl_->markColliderTree(b.gameObject());
  impl_->dirty = true;
}

void PhysicsWorld::syncTransforms() {
  impl_->catchUp(false, 0);
  if (impl_->onCatchUpOutsideStep) impl_->onCatchUpOutsideStep();
}

void PhysicsWorld::setCatchUpListener(std::function<void()> listener) {
  impl_->onCatchUpOutsideStep = std::move(listener);
}

void PhysicsWorld::fixedStep(float dt) {
  Impl& m = *impl_;
  m.catchUp(true, dt);
  // With zero substeps Bullet advances once by exactly dt: 0.02 gives one step of 0.02, not a
  // split into its default 1/60 steps with interpolation.
  m.dynamics.stepSimulation(dt, 0);
  m.writeBack(dt);
  m.placeMovedAfterStep();
  // Contacts are copied out before any trigger or contact callback runs, so game code that changes
  // colliders cannot disturb the list being delivered.
  const auto contacts = m.collectContacts();
  m.updateTriggers();
  for (const auto& e : contacts) m.deliverContact(e);
}

int PhysicsWorld::bodyCount() const {
  int n = 0;
  // Freed slots stay in the vector, so its size would count too many.
  for (const auto& r : impl_->bodies) n += r.used && r.active ? 1 : 0;
  return n;
}

int PhysicsWorld::colliderCount() const {
  int n = 0;
  for (const auto& r : impl_->colliders) n += r.used && r.active ? 1 : 0;
  return n;
}

}  // namespace gf
