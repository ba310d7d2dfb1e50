#pragma once

// Private to the physics library: the state behind PhysicsWorld, shared by
// its source files (records, catch-up, events, queries).

#include "platform/core/Ref.h"
#include "platform/core/World.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PairKey.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/ShapeBuilder.h"

#include <btBulletDynamicsCommon.h>
#include <functional>
#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

namespace gf::physics {

// What a Bullet collision object's user index names.
inline constexpr int kStandaloneObject = 1;  // user index = collider slot
inline constexpr int kBodyObject = 2;        // user index = body slot, child index = collider

// Closer than this counts as touching (Bullet keeps points a little apart).
inline constexpr float kTouching = 0.01f;
inline constexpr int kMaxContactsPerEvent = 4;
inline constexpr float kLongestRay = 1e6f;

inline bool finite(const glm::vec3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// One collider as the simulation knows it. A solid primitive on a rigid
// body is a child of that body's shape; anything else (static geometry,
// triggers, meshes and height fields) is a collision object of its own that
// follows the collider's Transform.
struct ColliderRecord {
  Ref<Collider> ref;
  bool used = false;
  bool active = false;  // has a shape in the simulation
  bool failed = false;  // its data was reported bad; waits for a change
  bool trigger = false;
  int body = -1;  // body slot when part of a body's compound shape
  Ref<Rigidbody> attached;
  ShapeKey key;
  // Beside the key, so the settings check of every collider at each
  // catch-up reads the record's first two cache lines only.
  glm::vec3 scale{1};          // world scale the shape was built at
  glm::vec3 center{0};         // `center` as last seen
  uint8_t stale = 0;           // what the next catch-up must redo (kRefresh, kPlace)
  std::vector<float> heights;  // a terrain's samples as built
  glm::vec3 childPosition{0};
  glm::quat childRotation{1, 0, 0, 0};
  BuiltShape built;
  std::unique_ptr<btCollisionObject> object;  // standalone colliders only
  btTransform frame = btTransform::getIdentity();
  btTransform placed = btTransform::getIdentity();
  bool posed = false;
};

// One rigid body: a Bullet body whose shape is its single solid collider or
// a compound of several, or no Bullet body at all when it has none.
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
  bool stale = false;           // its Transform moved: placed at the next catch-up
};

struct TriggerState {
  bool enteredA = false;  // side a has been told of the entry
  bool enteredB = false;
};

struct ContactInfo {
  std::vector<ContactPoint> onA;  // normals point from b towards a
};

}  // namespace gf::physics

namespace gf {

struct PhysicsWorld::Impl {
  using ColliderRecord = physics::ColliderRecord;
  using BodyRecord = physics::BodyRecord;
  using TriggerState = physics::TriggerState;
  using ContactInfo = physics::ContactInfo;
  using PairKey = physics::PairKey;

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

  // Decides which pairs the broadphase keeps: the groups and masks, then
  // the tag a trigger asks for.
  class PairFilter : public btOverlapFilterCallback {
   public:
    explicit PairFilter(const Impl& impl) : impl_(impl) {}
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;

   private:
    const Impl& impl_;
  };

  PhysicsWorld& owner;
  PairFilter pairFilter{*this};
  btDefaultCollisionConfiguration config;
  TriggerAwareDispatcher dispatcher{&config, *this};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &config};
  glm::vec3 gravity{0, -9.81f, 0};

  std::vector<ColliderRecord> colliders;  // indexed by Collider::slot_
  std::vector<int> freeColliders;
  std::vector<BodyRecord> bodies;  // indexed by Rigidbody::slot_
  std::vector<int> freeBodies;

  std::map<PairKey, TriggerState> triggerPairs;
  std::vector<PairKey> contactPairs;  // sorted

  bool dirty = true;
  int64_t syncedFrame = -1;

  // What changed since the last catch-up, so that it visits only that.
  static constexpr uint8_t kRefresh = 1;  // shape, trigger flag, body, pose on the body
  static constexpr uint8_t kPlace = 2;    // a standalone collider's pose
  std::vector<int> staleColliders;
  std::vector<int> staleBodies;
  bool everything = true;  // visit every record once (start-up, a body lost unseen)
  std::vector<World::Move> moves;
  // What a plain move (no scale, no new parent) of an object marks, found by
  // one walk of its subtree and kept until colliders or bodies come, go,
  // switch or change body: a crowd moves the same objects every step.
  struct MoveMark {
    int slot;
    bool body;
    uint8_t what;  // for colliders
  };
  std::unordered_map<const GameObject*, std::vector<MoveMark>> moveMarks;
  uint64_t structure = 0;       // bumped by every change the marks depend on
  uint64_t marksStructure = 0;  // the value moveMarks were found at
  void structureChanged() { ++structure; }
  void markMoved(const GameObject& root, uint8_t moveKinds);
  void collectMarks(const GameObject& g, const GameObject& root, std::vector<MoveMark>& out) const;

  // ---- lookups
  ColliderRecord* recordOf(const Collider& c) {
    return c.slot_ >= 0 ? &colliders[static_cast<size_t>(c.slot_)] : nullptr;
  }
  int colliderSlotOf(const btCollisionObject* obj, int childIndex) const {
    if (!obj) return -1;
    if (obj->getUserIndex2() == physics::kStandaloneObject) return obj->getUserIndex();
    if (obj->getUserIndex2() == physics::kBodyObject) {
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

  // ---- registration (PhysicsRecords.cpp)
  void addCollider(Collider& c);
  void removeCollider(int slot);
  void addBody(Rigidbody& b);
  void removeBody(int slot);
  void takeOutOfWorld(BodyRecord& r);
  void putInWorld(BodyRecord& r);

  // Takes a collider out of the simulation (its pairs are handled elsewhere).
  void deactivate(ColliderRecord& r);

  // ---- catching up with components, and after the step (PhysicsSync.cpp)
  void catchUp(bool stepping, float dt);
  void markCollider(int slot, uint8_t what);
  void markBody(int slot);
  void markEverything();
  // Colliders and bodies at and under `g`, as a move of `root` (an
  // ancestor or `g` itself) of the given kinds affects them.
  void markSubtree(const GameObject& g, const GameObject& root, uint8_t moveKinds);
  // Everything under `g` is looked at again (a body came or went).
  void markColliderTree(const GameObject& g);
  void takeMoves();
  // After the step: colliders riding bodies the step moved.
  void placeMovedAfterStep();
  void refreshBodies();
  void checkSettings();

  // The collider's pose relative to its body's object, from local values
  // only, so that it does not wobble with the body's simulated pose.
  static void poseInBody(const Collider& c, const Rigidbody& b, glm::vec3& position, glm::quat& rotation);
  static bool joinsCompound(const Collider& c);
  void refreshColliders(const std::vector<int>& work);
  void refreshCollider(int slot);
  void refreshColliderRecord(int slot);
  bool moveChild(ColliderRecord& r, const glm::vec3& position, const glm::quat& rotation);
  void makeStandalone(ColliderRecord& r, int slot);
  void rebuildBodies();
  void rebuildBody(BodyRecord& r, int slot);
  void applySettings(BodyRecord& r, Rigidbody& rb);
  void applyGravity(BodyRecord& r, const Rigidbody& rb);
  void teleport(BodyRecord& r, Rigidbody& rb);

  // Places the standalone colliders of the list where their Transforms are.
  void placeStandalone(const std::vector<int>& work);
  void place(ColliderRecord& r);
  void placeBodies();
  void applyInputs(float dt);

  void writeBack(float dt);

  // A rigid body with no solid collider still falls and drifts.
  void integrateFree(Rigidbody& rb, float dt);

  // ---- trigger and contact events (PhysicsEvents.cpp)
  bool isTriggerObject(const btCollisionObject* obj) const;
  const Rigidbody* bodyOfObject(const btCollisionObject* obj) const;
  bool triggerPairCanReport(const btCollisionObject* a, const btCollisionObject* b) const;
  // False when a trigger of the pair asks for a tag the other side lacks.
  bool tagsAllow(const btCollisionObject* trigger, const btCollisionObject* other) const;

  // Overlapping trigger pairs as the last narrowphase found them.
  std::map<PairKey, TriggerState> currentTriggerPairs();
  void updateTriggers();
  static Collider* resolveCollider(uint64_t key);
  void deliverTriggerEnter(const PairKey& key);
  void deliverTriggerExit(const PairKey& key, const TriggerState& state);

  // Components that hear about `c`: those on its object and, when it sits on
  // a child of its body, those on the body's object.
  static std::vector<Ref<Component>> receiversOf(const Collider& c);
  static bool stillListening(Component* c);
  static void sendTrigger(Collider& self, Collider& other, bool enter);

  // Ends every trigger pair and forgets every contact of a collider leaving
  // the simulation.
  void endPairsOf(const Collider& c);

  struct ContactEvent {
    PairKey key;
    ContactInfo info;
  };
  std::vector<ContactEvent> collectContacts();
  glm::vec3 velocityOf(const Collider& c) const;
  void deliverContact(const ContactEvent& e);
  static void sendCollision(Collider& self, Collider& other, const std::vector<ContactPoint>& points,
                            const glm::vec3& relative);

  // ---- queries (PhysicsQueries.cpp)
  struct OverlapCollector;
  // Every collider touching the probe, by slot, sorted.
  std::vector<int> touching(btCollisionObject& probe) const;
  // Catches up when colliders changed or a new frame began.
  void catchUpForQuery();
  // Told of every catch-up that is not a step's (see PhysicsWorld::setCatchUpListener).
  std::function<void()> onCatchUpOutsideStep;

  // The nearest solid collider hit so far by a ray being cast.
  struct RayBest {
    int slot = -1;
    btScalar distance = 0;
    btVector3 normal{0, 0, 0};
  };

  // Walks the broadphase leaves a ray crosses and tests their shapes exactly.
  struct RayWalk;
};

}  // namespace gf
