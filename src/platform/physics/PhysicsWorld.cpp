#include "platform/physics/PhysicsWorld.h"

#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PairKey.h"
#include "platform/physics/RayShapes.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/ShapeBuilder.h"
#include "platform/physics/TerrainCollider.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <map>

namespace gf {

using namespace physics;
using bullet::toBt;
using bullet::toGlm;

namespace {

// What a Bullet collision object's user index names.
constexpr int kStandaloneObject = 1;  // user index = collider slot
constexpr int kBodyObject = 2;        // user index = body slot, child index = collider

// Closer than this counts as touching (Bullet keeps points a little apart).
constexpr float kTouching = 0.01f;
constexpr int kMaxContactsPerEvent = 4;
constexpr float kLongestRay = 1e6f;

bool finite(const glm::vec3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

// ---------------------------------------------------------------- records

struct ColliderRecord {
  Ref<Collider> ref;
  bool used = false;
  bool active = false;  // has a shape in the simulation
  bool failed = false;  // its data was reported bad; waits for a change
  bool trigger = false;
  int body = -1;  // body slot when part of a body's compound shape
  Ref<Rigidbody> attached;
  ShapeKey key;
  std::vector<float> heights;  // a terrain's samples as built
  glm::vec3 childPosition{0};
  glm::quat childRotation{1, 0, 0, 0};
  BuiltShape built;
  std::unique_ptr<btCollisionObject> object;  // standalone colliders only
  btTransform frame = btTransform::getIdentity();
  btTransform placed = btTransform::getIdentity();
  bool posed = false;
};

struct BodyRecord {
  Ref<Rigidbody> ref;
  bool used = false;
  bool active = false;
  bool shapeDirty = true;
  std::vector<int> children;
  std::vector<BuiltShape> retired;                          // detached shapes the compound may still name
  std::unique_ptr<btCompoundShape> compound;                // null when one collider is the whole shape
  btTransform bodyFromObject = btTransform::getIdentity();  // that collider's pose on the object
  std::unique_ptr<btDefaultMotionState> motion;
  std::unique_ptr<btRigidBody> body;
  bool inWorld = false;
  // settings as applied
  float mass = -1;
  bool kinematic = false;
  bool freeze = false;
  bool gravity = true;
  // what was last written to the component and Transform
  bool written = false;
  glm::vec3 writtenPosition{0};
  glm::quat writtenRotation{1, 0, 0, 0};
  glm::vec3 writtenVelocity{0};
  glm::vec3 writtenAngular{0};
  glm::vec3 velocityBefore{0};  // at the start of the step, for contact reports
};

struct TriggerState {
  bool enteredA = false;  // side a has been told of the entry
  bool enteredB = false;
};

struct ContactInfo {
  std::vector<ContactPoint> onA;  // normals point from b towards a
};

struct PhysicsWorld::Impl {
  explicit Impl(PhysicsWorld& o) : owner(o) {}

  // Trigger pairs are tested by the simulation's own narrowphase (persistent,
  // warm-started), but only those that can report: one side on a body, the
  // two sides not on the same one.
  class TriggerAwareDispatcher : public btCollisionDispatcher {
   public:
    TriggerAwareDispatcher(btCollisionConfiguration* config, const Impl& impl)
        : btCollisionDispatcher(config), impl_(impl) {}
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;

   private:
    const Impl& impl_;
  };

  PhysicsWorld& owner;
  btDefaultCollisionConfiguration config;
  TriggerAwareDispatcher dispatcher{&config, *this};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &config};
  glm::vec3 gravity{0, -9.81f, 0};

  std::vector<ColliderRecord> colliders;
  std::vector<int> freeColliders;
  std::vector<BodyRecord> bodies;
  std::vector<int> freeBodies;

  std::map<PairKey, TriggerState> triggerPairs;
  std::vector<PairKey> contactPairs;  // sorted

  bool dirty = true;
  int64_t syncedFrame = -1;

  // ---- lookups
  ColliderRecord* recordOf(const Collider& c) {
    return c.slot_ >= 0 ? &colliders[static_cast<size_t>(c.slot_)] : nullptr;
  }
  int colliderSlotOf(const btCollisionObject* obj, int childIndex) const {
    if (!obj) return -1;
    if (obj->getUserIndex2() == kStandaloneObject) return obj->getUserIndex();
    if (obj->getUserIndex2() == kBodyObject) {
      const auto& b = bodies[static_cast<size_t>(obj->getUserIndex())];
      if (!b.compound) return b.children.empty() ? -1 : b.children[0];
      if (childIndex >= 0 && childIndex < static_cast<int>(b.children.size()))
        return b.children[static_cast<size_t>(childIndex)];
    }
    return -1;
  }
  Collider* colliderAt(int slot) const {
    return slot >= 0 ? colliders[static_cast<size_t>(slot)].ref.get() : nullptr;
  }

  // ---- registration
  void addCollider(Collider& c) {
    if (c.slot_ >= 0) return;
    int slot;
    if (!freeColliders.empty()) {
      slot = freeColliders.back();
      freeColliders.pop_back();
    } else {
      slot = static_cast<int>(colliders.size());
      colliders.emplace_back();
    }
    ColliderRecord& r = colliders[static_cast<size_t>(slot)];
    r = ColliderRecord{};
    r.ref = &c;
    r.used = true;
    c.slot_ = slot;
    dirty = true;
  }

  void removeCollider(int slot) {
    ColliderRecord& r = colliders[static_cast<size_t>(slot)];
    deactivate(r);
    if (Collider* c = r.ref.get()) c->slot_ = -1;
    r = ColliderRecord{};
    freeColliders.push_back(slot);
    dirty = true;
  }

  void addBody(Rigidbody& b) {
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
    dirty = true;
  }

  void removeBody(int slot) {
    BodyRecord& r = bodies[static_cast<size_t>(slot)];
    takeOutOfWorld(r);
    // Its colliders fall back to static (or to another body) at the next catch-up.
    for (int child : r.children) {
      ColliderRecord& c = colliders[static_cast<size_t>(child)];
      c.body = -1;
      c.active = false;
      c.built = BuiltShape{};
    }
    if (Rigidbody* b = r.ref.get()) b->slot_ = -1;
    r = BodyRecord{};
    freeBodies.push_back(slot);
    dirty = true;
  }

  void takeOutOfWorld(BodyRecord& r) {
    if (r.body && r.inWorld) dynamics.removeRigidBody(r.body.get());
    r.inWorld = false;
  }

  void putInWorld(BodyRecord& r) {
    if (!r.body || r.inWorld) return;
    if (r.kinematic)
      dynamics.addRigidBody(r.body.get(), bullet::kKinematicGroup, bullet::kKinematicMask);
    else
      dynamics.addRigidBody(r.body.get(), bullet::kDynamicGroup, bullet::kDynamicMask);
    r.inWorld = true;
  }

  // Takes a collider out of the simulation (its pairs are handled elsewhere).
  void deactivate(ColliderRecord& r) {
    if (r.object) {
      dynamics.removeCollisionObject(r.object.get());
      r.object.reset();
    }
    if (r.body >= 0) {
      BodyRecord& b = bodies[static_cast<size_t>(r.body)];
      const int slot = static_cast<int>(&r - colliders.data());
      b.children.erase(std::remove(b.children.begin(), b.children.end(), slot), b.children.end());
      b.retired.push_back(std::move(r.built));
      b.shapeDirty = true;
      r.body = -1;
    }
    r.built = BuiltShape{};
    r.active = false;
    r.posed = false;
  }

  // ---- catching up with components

  void catchUp(bool stepping, float dt) {
    syncedFrame = owner.world().time().frameCount;
    dirty = false;
    refreshBodies();
    refreshColliders();
    rebuildBodies();
    placeStandalone();
    placeBodies();
    if (stepping) applyInputs(dt);
  }

  void refreshBodies() {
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

  // The collider's pose relative to its body's object, from local values
  // only, so that it does not wobble with the body's simulated pose.
  static void poseInBody(const Collider& c, const Rigidbody& b, glm::vec3& position, glm::quat& rotation) {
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

  static bool joinsCompound(const Collider& c) {
    return !c.isTrigger && c.shape() != ColliderShape::Mesh && c.shape() != ColliderShape::Terrain;
  }

  void refreshColliders() {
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

  void makeStandalone(ColliderRecord& r, int slot) {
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

  void rebuildBodies() {
    for (size_t i = 0; i < bodies.size(); ++i) {
      BodyRecord& r = bodies[i];
      if (r.used && r.active && r.shapeDirty) rebuildBody(r, static_cast<int>(i));
    }
  }

  void rebuildBody(BodyRecord& r, int slot) {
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

  void applySettings(BodyRecord& r, Rigidbody& rb) {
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

  void applyGravity(BodyRecord& r, const Rigidbody& rb) {
    r.gravity = rb.useGravity;
    r.body->setGravity(r.gravity ? toBt(gravity) : btVector3(0, 0, 0));
  }

  void teleport(BodyRecord& r, Rigidbody& rb) {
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

  // Places standalone colliders where their Transforms are; after the step
  // only those riding on simulated bodies can have moved.
  void placeStandalone(bool onSimulatedBodiesOnly = false) {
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

  void placeBodies() {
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

  void applyInputs(float dt) {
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

  // ---- after the simulation

  void writeBack(float dt) {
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

  // A rigid body with no solid collider still falls and drifts.
  void integrateFree(Rigidbody& rb, float dt) {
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

  // ---- triggers

  struct OverlapCollector : btCollisionWorld::ContactResultCallback {
    const Impl* impl = nullptr;
    const btCollisionObject* self = nullptr;
    std::vector<int> found;
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int i0,
                             const btCollisionObjectWrapper* w1, int, int i1) override {
      if (cp.getDistance() > 0) return 0;
      const bool firstIsSelf = w0->getCollisionObject() == self;
      const int slot = firstIsSelf ? impl->colliderSlotOf(w1->getCollisionObject(), i1)
                                   : impl->colliderSlotOf(w0->getCollisionObject(), i0);
      if (slot >= 0) found.push_back(slot);
      return 0;
    }
  };

  std::vector<int> touching(btCollisionObject& probe) const {
    OverlapCollector cb;
    cb.impl = this;
    cb.self = &probe;
    cb.m_collisionFilterGroup = bullet::kDynamicGroup | bullet::kQueryGroup;
    cb.m_collisionFilterMask = btBroadphaseProxy::AllFilter;
    const_cast<btDiscreteDynamicsWorld&>(dynamics).contactTest(&probe, cb);
    std::sort(cb.found.begin(), cb.found.end());
    cb.found.erase(std::unique(cb.found.begin(), cb.found.end()), cb.found.end());
    return cb.found;
  }

  bool isTriggerObject(const btCollisionObject* obj) const {
    return obj->getUserIndex2() == kStandaloneObject &&
           colliders[static_cast<size_t>(obj->getUserIndex())].trigger;
  }
  const Rigidbody* bodyOfObject(const btCollisionObject* obj) const {
    if (obj->getUserIndex2() == kStandaloneObject)
      return colliders[static_cast<size_t>(obj->getUserIndex())].attached.get();
    if (obj->getUserIndex2() == kBodyObject)
      return bodies[static_cast<size_t>(obj->getUserIndex())].ref.get();
    return nullptr;
  }
  bool triggerPairCanReport(const btCollisionObject* a, const btCollisionObject* b) const {
    const Rigidbody* x = bodyOfObject(a);
    const Rigidbody* y = bodyOfObject(b);
    return (x || y) && x != y;
  }

  // Overlapping trigger pairs as the last narrowphase found them.
  std::map<PairKey, TriggerState> currentTriggerPairs() {
    std::map<PairKey, TriggerState> now;
    const int n = dispatcher.getNumManifolds();
    for (int m = 0; m < n; ++m) {
      const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
      const btCollisionObject* o0 = manifold->getBody0();
      const btCollisionObject* o1 = manifold->getBody1();
      if (!isTriggerObject(o0) && !isTriggerObject(o1)) continue;
      if (!triggerPairCanReport(o0, o1)) continue;
      for (int p = 0; p < manifold->getNumContacts(); ++p) {
        const btManifoldPoint& pt = manifold->getContactPoint(p);
        if (pt.getDistance() > 0) continue;
        const int s0 = colliderSlotOf(o0, pt.m_index0), s1 = colliderSlotOf(o1, pt.m_index1);
        Collider* a = colliderAt(s0);
        Collider* b = colliderAt(s1);
        if (!a || !b || a == b) continue;
        if (!colliders[static_cast<size_t>(s0)].active || !colliders[static_cast<size_t>(s1)].active)
          continue;
        now.emplace(PairKey::of(a->handle(), b->handle()), TriggerState{});
      }
    }
    return now;
  }

  void updateTriggers() {
    std::map<PairKey, TriggerState> now = currentTriggerPairs();
    std::vector<std::pair<PairKey, TriggerState>> ended;
    std::vector<PairKey> began;
    for (auto& [key, state] : triggerPairs) {
      auto it = now.find(key);
      if (it == now.end())
        ended.emplace_back(key, state);
      else
        it->second = state;
    }
    for (auto& [key, state] : now)
      if (!triggerPairs.count(key)) began.push_back(key);
    triggerPairs = std::move(now);
    for (auto& [key, state] : ended) deliverTriggerExit(key, state);
    for (const PairKey& key : began) deliverTriggerEnter(key);
  }

  static Collider* resolveCollider(uint64_t key) {
    return static_cast<Collider*>(Object::resolve(keyHandle(key)));
  }

  void deliverTriggerEnter(const PairKey& key) {
    auto it = triggerPairs.find(key);
    Collider* a = resolveCollider(key.a);
    Collider* b = resolveCollider(key.b);
    if (it == triggerPairs.end() || !a || !b) return;
    it->second.enteredA = true;
    sendTrigger(*a, *b, true);
    // A callback may have switched either collider off, ending the pair.
    it = triggerPairs.find(key);
    a = resolveCollider(key.a);
    b = resolveCollider(key.b);
    if (it == triggerPairs.end() || !a || !b) return;
    it->second.enteredB = true;
    sendTrigger(*b, *a, true);
  }

  void deliverTriggerExit(const PairKey& key, const TriggerState& state) {
    Collider* a = resolveCollider(key.a);
    Collider* b = resolveCollider(key.b);
    if (state.enteredA && a && b) sendTrigger(*a, *b, false);
    a = resolveCollider(key.a);
    b = resolveCollider(key.b);
    if (state.enteredB && a && b) sendTrigger(*b, *a, false);
  }

  // Components that hear about `c`: those on its object and, when it sits on
  // a child of its body, those on the body's object.
  static std::vector<Ref<Component>> receiversOf(const Collider& c) {
    std::vector<Ref<Component>> out;
    auto add = [&](const GameObject& g) {
      if (g.isDestroying() || !g.activeInHierarchy()) return;
      for (auto& comp : g.components())
        if (!comp->isDestroying()) out.emplace_back(comp.get());
    };
    add(c.gameObject());
    if (Rigidbody* body = c.attachedRigidbody(); body && &body->gameObject() != &c.gameObject())
      add(body->gameObject());
    return out;
  }

  static bool stillListening(Component* c) {
    return c && !c->isDestroying() && c->gameObject().activeInHierarchy();
  }

  static void sendTrigger(Collider& self, Collider& other, bool enter) {
    const Ref<Collider> otherRef(&other);
    for (auto& r : receiversOf(self)) {
      Component* c = r.get();
      Collider* o = otherRef.get();
      if (!o) return;
      if (!stillListening(c)) continue;
      if (enter)
        c->onTriggerEnter(*o);
      else
        c->onTriggerExit(*o);
    }
  }

  // Ends every trigger pair and forgets every contact of a collider leaving
  // the simulation.
  void endPairsOf(const Collider& c) {
    const uint64_t k = handleKey(c.handle());
    std::vector<std::pair<PairKey, TriggerState>> ended;
    for (auto it = triggerPairs.begin(); it != triggerPairs.end();) {
      if (it->first.involves(k)) {
        ended.emplace_back(it->first, it->second);
        it = triggerPairs.erase(it);
      } else {
        ++it;
      }
    }
    std::erase_if(contactPairs, [&](const PairKey& p) { return p.involves(k); });
    for (auto& [key, state] : ended) deliverTriggerExit(key, state);
  }

  // ---- contacts

  struct ContactEvent {
    PairKey key;
    ContactInfo info;
  };

  std::vector<ContactEvent> collectContacts() {
    // Every touching point as (pair, point), grouped by pair after a sort;
    // a resting pile has hundreds, so no map.
    struct Touch {
      PairKey key;
      int order;
      ContactPoint point;
    };
    std::vector<Touch> touches;
    const int n = dispatcher.getNumManifolds();
    for (int m = 0; m < n; ++m) {
      const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
      if (isTriggerObject(manifold->getBody0()) || isTriggerObject(manifold->getBody1())) continue;
      for (int p = 0; p < manifold->getNumContacts(); ++p) {
        const btManifoldPoint& pt = manifold->getContactPoint(p);
        if (pt.getDistance() > kTouching) continue;
        Collider* a = colliderAt(colliderSlotOf(manifold->getBody0(), pt.m_index0));
        Collider* b = colliderAt(colliderSlotOf(manifold->getBody1(), pt.m_index1));
        if (!a || !b || a == b) continue;
        const PairKey key = PairKey::of(a->handle(), b->handle());
        const bool aFirst = handleKey(a->handle()) == key.a;
        ContactPoint cp;
        cp.point = toGlm((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
        cp.normal = toGlm(aFirst ? pt.m_normalWorldOnB : -pt.m_normalWorldOnB);
        cp.separation = pt.getDistance();
        touches.push_back({key, static_cast<int>(touches.size()), cp});
      }
    }
    std::sort(touches.begin(), touches.end(), [](const Touch& x, const Touch& y) {
      return x.key != y.key ? x.key < y.key : x.order < y.order;
    });
    std::vector<ContactEvent> began;
    std::vector<PairKey> now;
    for (size_t i = 0; i < touches.size(); ++i) {
      const PairKey& key = touches[i].key;
      const bool first = now.empty() || now.back() != key;
      if (first) {
        now.push_back(key);
        if (!std::binary_search(contactPairs.begin(), contactPairs.end(), key)) began.push_back({key, {}});
      }
      if (!began.empty() && began.back().key == key && began.back().info.onA.size() < kMaxContactsPerEvent)
        began.back().info.onA.push_back(touches[i].point);
    }
    contactPairs = std::move(now);
    return began;
  }

  glm::vec3 velocityOf(const Collider& c) const {
    const Rigidbody* b = c.attachedRigidbody();
    if (!b || b->slot_ < 0) return glm::vec3(0);
    const BodyRecord& r = bodies[static_cast<size_t>(b->slot_)];
    if (!r.body) return b->velocity;
    return r.kinematic ? toGlm(r.body->getLinearVelocity()) : r.velocityBefore;
  }

  void deliverContact(const ContactEvent& e) {
    Collider* a = resolveCollider(e.key.a);
    Collider* b = resolveCollider(e.key.b);
    if (!a || !b) return;
    const glm::vec3 va = velocityOf(*a), vb = velocityOf(*b);
    std::vector<ContactPoint> flipped = e.info.onA;
    for (auto& p : flipped) p.normal = -p.normal;
    sendCollision(*a, *b, e.info.onA, vb - va);
    a = resolveCollider(e.key.a);
    b = resolveCollider(e.key.b);
    if (!a || !b) return;
    sendCollision(*b, *a, flipped, va - vb);
  }

  static void sendCollision(Collider& self, Collider& other, const std::vector<ContactPoint>& points,
                            const glm::vec3& relative) {
    const Ref<Collider> selfRef(&self), otherRef(&other);
    for (auto& r : receiversOf(self)) {
      Component* c = r.get();
      Collider* s = selfRef.get();
      Collider* o = otherRef.get();
      if (!s || !o) return;
      if (!stillListening(c)) continue;
      Collision info;
      info.thisCollider = s;
      info.collider = o;
      info.rigidbody = o->attachedRigidbody();
      info.gameObject = &o->gameObject();
      info.relativeVelocity = relative;
      info.contacts = points;
      c->onCollisionEnter(info);
    }
  }

  // ---- queries

  // The nearest solid collider hit so far by a ray being cast.
  struct RayBest {
    int slot = -1;
    btScalar distance = 0;
    btVector3 normal{0, 0, 0};
  };

  // Walks the broadphase leaves a ray crosses and tests their shapes exactly.
  struct RayWalk : btBroadphaseRayCallback {
    const Impl* impl = nullptr;
    btVector3 from, dir;
    btScalar reach = 0;
    int layerMask = kAllLayers;
    RayBest best;

    bool accepts(int slot) const {
      const Collider* c = impl->colliderAt(slot);
      return c && !c->isTrigger && (layerMask & (1 << (c->layer() & 31)));
    }
    void consider(int slot, const btCollisionShape& shape, const btTransform& place,
                  const btCollisionObject& obj) {
      if (!accepts(slot)) return;
      const btScalar limit = best.slot >= 0 ? best.distance : reach;
      RayShapeHit hit;
      switch (rayPrimitive(shape, place, from, dir, limit, hit)) {
        case RayShapeResult::Hit:
          best = {slot, hit.distance, hit.normal};
          return;
        case RayShapeResult::Miss:
          return;
        case RayShapeResult::Unsupported:
          break;
      }
      // Triangle meshes and height fields: Bullet's own tests.
      btCollisionWorld::ClosestRayResultCallback cb(from, from + dir * limit);
      btTransform a(btQuaternion::getIdentity(), from), b(btQuaternion::getIdentity(), from + dir * limit);
      btCollisionWorld::rayTestSingle(a, b, const_cast<btCollisionObject*>(&obj),
                                      const_cast<btCollisionShape*>(&shape), place, cb);
      if (cb.hasHit()) best = {slot, cb.m_closestHitFraction * limit, cb.m_hitNormalWorld};
    }
    bool process(const btBroadphaseProxy* proxy) override {
      if (proxy->m_collisionFilterGroup & bullet::kTriggerGroup) return true;
      const auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
      if (obj->getUserIndex2() == kStandaloneObject) {
        const int slot = obj->getUserIndex();
        consider(slot, *obj->getCollisionShape(), obj->getWorldTransform(), *obj);
      } else if (obj->getUserIndex2() == kBodyObject) {
        const BodyRecord& b = impl->bodies[static_cast<size_t>(obj->getUserIndex())];
        if (!b.compound) {
          if (!b.children.empty())
            consider(b.children[0], *obj->getCollisionShape(), obj->getWorldTransform(), *obj);
          return true;
        }
        const btCompoundShape* compound = b.compound.get();
        const int n = std::min(compound->getNumChildShapes(), static_cast<int>(b.children.size()));
        for (int i = 0; i < n; ++i)
          consider(b.children[static_cast<size_t>(i)], *compound->getChildShape(i),
                   obj->getWorldTransform() * compound->getChildTransform(i), *obj);
      }
      return true;
    }
  };

  void catchUpForQuery() {
    if (dirty || syncedFrame != owner.world().time().frameCount) catchUp(false, 0);
  }
};

bool PhysicsWorld::Impl::TriggerAwareDispatcher::needsCollision(const btCollisionObject* a,
                                                                const btCollisionObject* b) {
  if (!impl_.isTriggerObject(a) && !impl_.isTriggerObject(b))
    return btCollisionDispatcher::needsCollision(a, b);
  return impl_.triggerPairCanReport(a, b);
}

// ---------------------------------------------------------------- service

PhysicsWorld::PhysicsWorld(World& world) : Service(world), impl_(std::make_unique<Impl>(*this)) {
  impl_->dynamics.setGravity(toBt(impl_->gravity));
  // Hundreds of agents move every step: find their new pairs in one pass
  // per step rather than one tree walk per moved object.
  impl_->broadphase.m_deferedcollide = true;
  // Components made before the service existed.
  for (GameObject* g : world.allObjects()) {
    if (!g || g->isTemplate()) continue;
    for (auto& c : g->components()) onComponentAdded(*c);
  }
}

PhysicsWorld::~PhysicsWorld() {
  for (size_t i = 0; i < impl_->colliders.size(); ++i)
    if (impl_->colliders[i].used) impl_->removeCollider(static_cast<int>(i));
  for (size_t i = 0; i < impl_->bodies.size(); ++i)
    if (impl_->bodies[i].used) impl_->removeBody(static_cast<int>(i));
}

void PhysicsWorld::setGravity(const glm::vec3& g) {
  impl_->gravity = g;
  impl_->dynamics.setGravity(toBt(g));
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
    impl_->endPairsOf(col);
    if (col.slot_ >= 0) impl_->removeCollider(col.slot_);
  } else if (c.type().isA(Rigidbody::staticType())) {
    auto& body = static_cast<Rigidbody&>(c);
    if (body.slot_ >= 0) impl_->removeBody(body.slot_);
  }
}

void PhysicsWorld::colliderEnabled(Collider& c) {
  impl_->dirty = true;
}

void PhysicsWorld::colliderDisabled(Collider& c) {
  if (ColliderRecord* r = impl_->recordOf(c)) {
    impl_->deactivate(*r);
    r->attached.reset();
  }
  impl_->dirty = true;
  impl_->endPairsOf(c);
}

void PhysicsWorld::bodyChanged(Rigidbody& b) {
  impl_->dirty = true;
}

void PhysicsWorld::syncTransforms() {
  impl_->catchUp(false, 0);
}

void PhysicsWorld::fixedStep(float dt) {
  Impl& m = *impl_;
  m.catchUp(true, dt);
  m.dynamics.stepSimulation(dt, 0);
  m.writeBack(dt);
  m.placeStandalone(true);
  const auto contacts = m.collectContacts();
  m.updateTriggers();
  for (const auto& e : contacts) m.deliverContact(e);
}

bool PhysicsWorld::raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                           RaycastHit& out, int layerMask) {
  out = RaycastHit{};
  const float len = glm::length(direction);
  if (!(len > 1e-8f) || !(maxDistance > 0) || !finite(origin) || !finite(direction)) return false;
  impl_->catchUpForQuery();
  Impl::RayWalk walk;
  walk.impl = impl_.get();
  walk.layerMask = layerMask;
  walk.from = toBt(origin);
  walk.dir = toBt(direction / len);
  walk.reach = std::min(maxDistance, kLongestRay);
  for (int i = 0; i < 3; ++i) {
    walk.m_rayDirectionInverse[i] = walk.dir[i] == 0 ? BT_LARGE_FLOAT : 1 / walk.dir[i];
    walk.m_signs[i] = walk.m_rayDirectionInverse[i] < 0;
  }
  walk.m_lambda_max = walk.reach;
  impl_->broadphase.rayTest(walk.from, walk.from + walk.dir * walk.reach, walk);
  Collider* c = impl_->colliderAt(walk.best.slot);
  if (!c) return false;
  out.collider = c;
  out.gameObject = &c->gameObject();
  out.rigidbody = c->attachedRigidbody();
  out.distance = walk.best.distance;
  out.point = origin + direction / len * out.distance;
  out.normal = toGlm(walk.best.normal.normalized());
  return true;
}

bool PhysicsWorld::raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                           int layerMask) {
  RaycastHit hit;
  return raycast(origin, direction, maxDistance, hit, layerMask);
}

std::vector<Collider*> PhysicsWorld::overlapSphere(const glm::vec3& centre, float radius, int layerMask) {
  std::vector<Collider*> out;
  if (!(radius >= 0) || !finite(centre) || !std::isfinite(radius)) return out;
  impl_->catchUpForQuery();
  btSphereShape sphere(std::max(radius, 1e-4f));
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), toBt(centre)));
  for (int slot : impl_->touching(probe)) {
    const ColliderRecord& r = impl_->colliders[static_cast<size_t>(slot)];
    Collider* c = r.ref.get();
    if (r.active && c && (layerMask & (1 << (c->layer() & 31)))) out.push_back(c);
  }
  return out;
}

void PhysicsWorld::collectStaticTriangles(std::vector<glm::vec3>& vertices, std::vector<int>& indices) {
  impl_->catchUp(false, 0);
  for (const auto& r : impl_->colliders) {
    if (!r.used || !r.object || r.trigger || r.attached.get()) continue;
    appendTriangles(r.built, r.frame, vertices, indices);
  }
}

int PhysicsWorld::bodyCount() const {
  int n = 0;
  for (const auto& r : impl_->bodies) n += r.used && r.active ? 1 : 0;
  return n;
}

int PhysicsWorld::colliderCount() const {
  int n = 0;
  for (const auto& r : impl_->colliders) n += r.used && r.active ? 1 : 0;
  return n;
}

}  // namespace gf
