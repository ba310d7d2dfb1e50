#include "platform/physics/PhysicsWorldImpl.h"

#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/TerrainCollider.h"

#include <algorithm>

namespace gf {

using namespace physics;
using bullet::toBt;
using bullet::toGlm;

void PhysicsWorld::Impl::catchUp(bool stepping, float dt) {
  syncedFrame = owner.world().time().frameCount;
  dirty = false;
  refreshBodies();
  refreshColliders();
  rebuildBodies();
  placeStandalone();
  placeBodies();
  if (stepping) applyInputs(dt);
}

void PhysicsWorld::Impl::refreshBodies() {
  for (size_t i = 0; i < bodies.size(); ++i) {
    BodyRecord& r = bodies[i];
    if (!r.used) continue;
    Rigidbody* b = r.ref.get();
    if (!b) {
      removeBody(static_cast<int>(i));
      continue;
    }
    const bool active = b->isActiveAndEnabled();
    if (active && !r.active) r.shapeDirty = true;
    if (!active && r.active) takeOutOfWorld(r);
    r.active = active;
  }
}

void PhysicsWorld::Impl::poseInBody(const Collider& c, const Rigidbody& b, glm::vec3& position,
                                    glm::quat& rotation) {
  glm::vec3 p = c.center;
  glm::quat q{1, 0, 0, 0};
  const Transform* bodyT = &b.transform();
  for (const Transform* t = &c.transform(); t && t != bodyT; t = t->parent()) {
    p = t->localPosition + t->localRotation * (t->localScale * p);
    q = t->localRotation * q;
  }
  position = bodyT->lossyScale() * p;
  rotation = glm::normalize(q);
}

bool PhysicsWorld::Impl::joinsCompound(const Collider& c) {
  return !c.isTrigger && c.shape() != ColliderShape::Mesh && c.shape() != ColliderShape::Terrain;
}

void PhysicsWorld::Impl::refreshColliders() {
  for (size_t i = 0; i < colliders.size(); ++i) {
    ColliderRecord& r = colliders[i];
    if (!r.used) continue;
    Collider* c = r.ref.get();
    if (!c) {
      removeCollider(static_cast<int>(i));
      continue;
    }
    if (!c->isActiveAndEnabled()) {
      if (r.active) deactivate(r);
      r.attached.reset();
      continue;
    }
    Rigidbody* body = c->attachedRigidbody();
    const bool asChild = body && body->slot_ >= 0 && joinsCompound(*c);
    const int bodySlot = asChild ? body->slot_ : -1;
    const ShapeKey key = shapeKeyOf(*c, c->transform().lossyScale());
    glm::vec3 childPos{0};
    glm::quat childRot{1, 0, 0, 0};
    if (asChild) poseInBody(*c, *body, childPos, childRot);
    const auto* terrain = c->shape() == ColliderShape::Terrain ? static_cast<TerrainCollider*>(c) : nullptr;
    const bool sameData = key == r.key && (!terrain || terrain->heights == r.heights);
    r.attached = body;
    if (r.active && sameData && r.trigger == c->isTrigger && r.body == bodySlot &&
        (!asChild || (childPos == r.childPosition && childRot == r.childRotation)))
      continue;
    if (!r.active && r.failed && sameData) continue;
    deactivate(r);
    r.key = key;
    r.heights = terrain ? terrain->heights : std::vector<float>{};
    r.trigger = c->isTrigger;
    std::string error;
    if (!buildShape(*c, c->transform().lossyScale(), r.built, error)) {
      Log::errorf("{} on '{}' is left out of physics: {}", c->type().name, c->gameObject().path(), error);
      r.failed = true;
      continue;
    }
    r.failed = false;
    r.active = true;
    if (asChild) {
      BodyRecord& b = bodies[static_cast<size_t>(bodySlot)];
      r.body = bodySlot;
      r.childPosition = childPos;
      r.childRotation = childRot;
      b.children.push_back(static_cast<int>(i));
      b.shapeDirty = true;
    } else {
      makeStandalone(r, static_cast<int>(i));
    }
  }
}

void PhysicsWorld::Impl::makeStandalone(ColliderRecord& r, int slot) {
  r.object = std::make_unique<btCollisionObject>();
  r.object->setCollisionShape(r.built.shape.get());
  r.object->setUserIndex(slot);
  r.object->setUserIndex2(kStandaloneObject);
  if (r.trigger) {
    r.object->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE |
                                btCollisionObject::CF_STATIC_OBJECT);
    dynamics.addCollisionObject(r.object.get(), bullet::kTriggerGroup, bullet::kTriggerMask);
  } else {
    r.object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    dynamics.addCollisionObject(r.object.get(), bullet::kStaticGroup, bullet::kStaticMask);
  }
  r.posed = false;
}

void PhysicsWorld::Impl::rebuildBodies() {
  for (size_t i = 0; i < bodies.size(); ++i) {
    BodyRecord& r = bodies[i];
    if (r.used && r.active && r.shapeDirty) rebuildBody(r, static_cast<int>(i));
  }
}

void PhysicsWorld::Impl::rebuildBody(BodyRecord& r, int slot) {
  Rigidbody* rb = r.ref.get();
  if (!rb) return;
  takeOutOfWorld(r);
  r.shapeDirty = false;
  rb->centerOfMass_ = glm::vec3(0);
  if (r.children.empty()) {
    // A body without solid colliders is moved by hand (see integrateFree).
    r.body.reset();
    r.motion.reset();
    r.compound.reset();
    r.retired.clear();
    return;
  }
  // One collider is the body's shape itself, centred on it (the common
  // case, and much cheaper to collide); several make a compound around the
  // object's origin.
  std::unique_ptr<btCompoundShape> compound;
  btCollisionShape* shape = nullptr;
  if (r.children.size() == 1) {
    const ColliderRecord& c = colliders[static_cast<size_t>(r.children[0])];
    r.bodyFromObject = bullet::pose(c.childPosition, c.childRotation) * c.built.offset;
    rb->centerOfMass_ = toGlm(r.bodyFromObject.getOrigin());
    shape = c.built.shape.get();
  } else {
    r.bodyFromObject = btTransform::getIdentity();
    compound = std::make_unique<btCompoundShape>(true, static_cast<int>(r.children.size()));
    for (int child : r.children) {
      const ColliderRecord& c = colliders[static_cast<size_t>(child)];
      compound->addChildShape(bullet::pose(c.childPosition, c.childRotation) * c.built.offset,
                              c.built.shape.get());
    }
    shape = compound.get();
  }
  if (!r.body) {
    r.motion = std::make_unique<btDefaultMotionState>();
    btRigidBody::btRigidBodyConstructionInfo info(1, r.motion.get(), shape);
    r.body = std::make_unique<btRigidBody>(info);
    r.body->setUserIndex(slot);
    r.body->setUserIndex2(kBodyObject);
    r.body->setFlags(r.body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    r.body->setDamping(0, 0);
    r.written = false;
  } else {
    r.body->setCollisionShape(shape);
  }
  r.compound = std::move(compound);
  r.retired.clear();
  r.mass = -1;  // forces applySettings
  applySettings(r, *rb);
  teleport(r, *rb);
  putInWorld(r);
}

void PhysicsWorld::Impl::applySettings(BodyRecord& r, Rigidbody& rb) {
  takeOutOfWorld(r);
  r.mass = rb.mass;
  r.kinematic = rb.isKinematic;
  r.freeze = rb.freezeRotation;
  btRigidBody& body = *r.body;
  if (r.kinematic) {
    body.setMassProps(0, btVector3(0, 0, 0));
    body.setCollisionFlags((body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT) &
                           ~btCollisionObject::CF_STATIC_OBJECT);
    body.setActivationState(DISABLE_DEACTIVATION);
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
  } else {
    const float mass = std::max(rb.mass, 1e-7f);
    btVector3 inertia(0, 0, 0);
    body.getCollisionShape()->calculateLocalInertia(mass, inertia);
    body.setMassProps(mass, inertia);
    body.setCollisionFlags(body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    body.forceActivationState(ACTIVE_TAG);
    body.setDeactivationTime(0);
    body.setLinearVelocity(toBt(rb.velocity));
    body.setAngularVelocity(toBt(rb.angularVelocity));
    r.writtenVelocity = rb.velocity;
    r.writtenAngular = rb.angularVelocity;
  }
  body.setAngularFactor(r.freeze ? 0.f : 1.f);
  body.updateInertiaTensor();
  // Fast small bodies (grenades) must not pass through thin walls.
  btVector3 lo, hi;
  body.getCollisionShape()->getAabb(btTransform::getIdentity(), lo, hi);
  const btVector3 half = (hi - lo) * 0.5f;
  const float smallest = std::max(std::min({half.x(), half.y(), half.z()}), 1e-3f);
  body.setCcdMotionThreshold(smallest);
  body.setCcdSweptSphereRadius(smallest * 0.5f);
  applyGravity(r, rb);
  putInWorld(r);
}

void PhysicsWorld::Impl::applyGravity(BodyRecord& r, const Rigidbody& rb) {
  r.gravity = rb.useGravity;
  r.body->setGravity(r.gravity ? toBt(gravity) : btVector3(0, 0, 0));
}

void PhysicsWorld::Impl::teleport(BodyRecord& r, Rigidbody& rb) {
  const Transform& t = rb.transform();
  const btTransform pose = bullet::pose(t.position(), t.rotation()) * r.bodyFromObject;
  r.body->setWorldTransform(pose);
  r.body->setInterpolationWorldTransform(pose);
  r.motion->setWorldTransform(pose);
  if (r.inWorld) dynamics.updateSingleAabb(r.body.get());
  r.writtenPosition = t.localPosition;
  r.writtenRotation = t.localRotation;
  r.written = true;
  if (!r.kinematic) r.body->activate(true);
}

void PhysicsWorld::Impl::placeStandalone(bool onSimulatedBodiesOnly) {
  for (auto& r : colliders) {
    if (!r.used || !r.object) continue;
    Collider* c = r.ref.get();
    if (!c) continue;
    if (onSimulatedBodiesOnly) {
      const Rigidbody* b = r.attached.get();
      if (!b || b->isKinematic) continue;
    }
    const Transform& t = c->transform();
    const bool offCentre = c->shape() != ColliderShape::Mesh && c->shape() != ColliderShape::Terrain &&
                           c->center != glm::vec3(0);
    r.frame = bullet::pose(offCentre ? t.transformPoint(c->center) : t.position(), t.rotation());
    const btTransform placed = r.frame * r.built.offset;
    if (r.posed && placed == r.placed) continue;
    r.object->setWorldTransform(placed);
    dynamics.updateSingleAabb(r.object.get());
    r.placed = placed;
    r.posed = true;
  }
}

void PhysicsWorld::Impl::placeBodies() {
  for (auto& r : bodies) {
    if (!r.used || !r.active || !r.body) continue;
    Rigidbody* rb = r.ref.get();
    if (!rb) continue;
    if (rb->mass != r.mass || rb->isKinematic != r.kinematic || rb->freezeRotation != r.freeze)
      applySettings(r, *rb);
    if (rb->useGravity != r.gravity) applyGravity(r, *rb);
    const Transform& t = rb->transform();
    if (r.kinematic) {
      const btTransform pose = bullet::pose(t.position(), t.rotation()) * r.bodyFromObject;
      if (pose == r.body->getWorldTransform()) continue;  // standing still costs nothing
      r.motion->setWorldTransform(pose);
      r.body->setWorldTransform(pose);
      dynamics.updateSingleAabb(r.body.get());
    } else if (!r.written || t.localPosition != r.writtenPosition || t.localRotation != r.writtenRotation) {
      teleport(r, *rb);
    }
  }
}

void PhysicsWorld::Impl::applyInputs(float dt) {
  for (auto& r : bodies) {
    if (!r.used || !r.active || !r.body || r.kinematic) continue;
    Rigidbody* rb = r.ref.get();
    if (!rb) continue;
    btRigidBody& body = *r.body;
    if (!finite(rb->velocity) || !finite(rb->angularVelocity) || !finite(rb->pendingAcceleration_)) {
      Log::errorf("Rigidbody on '{}' was given a velocity or force that is not a number; ignored",
                  rb->gameObject().path());
      rb->velocity = r.writtenVelocity;
      rb->angularVelocity = r.writtenAngular;
      rb->pendingAcceleration_ = glm::vec3(0);
    }
    if (rb->velocity != r.writtenVelocity) {
      body.setLinearVelocity(toBt(rb->velocity));
      body.activate(true);
    }
    if (rb->angularVelocity != r.writtenAngular) {
      body.setAngularVelocity(toBt(rb->angularVelocity));
      body.activate(true);
    }
    if (rb->wakeRequested_) body.activate(true);
    if (rb->sleepRequested_) {
      body.setLinearVelocity(btVector3(0, 0, 0));
      body.setAngularVelocity(btVector3(0, 0, 0));
      body.setActivationState(ISLAND_SLEEPING);
    }
    rb->wakeRequested_ = rb->sleepRequested_ = false;
    if (rb->pendingAcceleration_ != glm::vec3(0)) {
      body.applyCentralForce(toBt(rb->pendingAcceleration_) / body.getInvMass());
      body.activate(true);
      rb->pendingAcceleration_ = glm::vec3(0);
    }
    if (body.isActive()) {
      body.setLinearVelocity(body.getLinearVelocity() / (1 + std::max(rb->drag, 0.f) * dt));
      body.setAngularVelocity(body.getAngularVelocity() / (1 + std::max(rb->angularDrag, 0.f) * dt));
    }
    r.velocityBefore = toGlm(body.getLinearVelocity());
  }
}

void PhysicsWorld::Impl::writeBack(float dt) {
  for (auto& r : bodies) {
    if (!r.used || !r.active) continue;
    Rigidbody* rb = r.ref.get();
    if (!rb) continue;
    if (!r.body) {
      integrateFree(*rb, dt);
      continue;
    }
    if (r.kinematic) {
      // How fast its Transform carried it over the step; it never sleeps.
      rb->pendingAcceleration_ = glm::vec3(0);
      rb->sleeping_ = rb->sleepRequested_ = rb->wakeRequested_ = false;
      rb->velocity = toGlm(r.body->getLinearVelocity());
      rb->angularVelocity = toGlm(r.body->getAngularVelocity());
      continue;
    }
    Transform& t = rb->transform();
    const btTransform pose = r.body->getWorldTransform() * r.bodyFromObject.inverse();
    t.setPosition(toGlm(pose.getOrigin()));
    t.setRotation(toGlm(pose.getRotation()));
    r.writtenPosition = t.localPosition;
    r.writtenRotation = t.localRotation;
    const bool asleep = r.body->getActivationState() == ISLAND_SLEEPING;
    rb->sleeping_ = asleep;
    rb->velocity = asleep ? glm::vec3(0) : toGlm(r.body->getLinearVelocity());
    rb->angularVelocity = asleep ? glm::vec3(0) : toGlm(r.body->getAngularVelocity());
    r.writtenVelocity = rb->velocity;
    r.writtenAngular = rb->angularVelocity;
  }
}

void PhysicsWorld::Impl::integrateFree(Rigidbody& rb, float dt) {
  if (rb.isKinematic || rb.sleepRequested_ || rb.isSleeping()) {
    rb.pendingAcceleration_ = glm::vec3(0);
    rb.sleepRequested_ = false;
    return;
  }
  rb.wakeRequested_ = false;
  glm::vec3 v = rb.velocity + ((rb.useGravity ? gravity : glm::vec3(0)) + rb.pendingAcceleration_) * dt;
  v /= 1 + std::max(rb.drag, 0.f) * dt;
  rb.pendingAcceleration_ = glm::vec3(0);
  rb.velocity = v;
  rb.transform().setPosition(rb.transform().position() + v * dt);
}

}  // namespace gf
