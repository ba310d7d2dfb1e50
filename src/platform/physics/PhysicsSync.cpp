/*
 * Carries changes from game objects into the Bullet world, and simulation results back to them.
 * The world's log of moves and a look at plain fields become stale marks on collider and body
 * records; catchUp then works these off, shapes first and poses last. writeBack copies poses and
 * velocities out and remembers what it wrote, so that the next catch-up can tell the game's edits
 * from its own. Cached move marks hold only while the structure counter stays the same.
 */
#include "platform/physics/PhysicsWorldImpl.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/TerrainCollider.h"

#include <algorithm>

namespace gf {

using namespace physics;
using bullet::toBt;
using bullet::toGlm;

// The order matters. Marks must be complete before the stale list is taken, colliders must be
// refreshed before bodies because they fill the bodies' child lists, and poses need the finished
// shapes. Inputs come last, since they act on Bullet bodies that rebuildBodies may just have made.
void PhysicsWorld::Impl::catchUp(bool stepping, float dt) {
  syncedFrame = owner.world().time().frameCount;
  dirty = false;
  if (everything) markEverything();
  takeMoves();
  refreshBodies();
  checkSettings();
  std::vector<int> work;
  // Walked twice: refreshColliders turns each refresh mark into a place mark, and placeStandalone
  // then works that off from the same list.
  work.swap(staleColliders);
  refreshColliders(work);
  rebuildBodies();
  placeStandalone(work);
  placeBodies();
  if (stepping) applyInputs(dt);
}

// Whether a body is enabled is not announced here, so each one is asked. A body whose component is
// gone is removed, and its former children are marked in time for this same catch-up.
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
    if (active != r.active) {
      // Its colliders join it or fall back to static (or to a body above).
      markColliderTree(b->gameObject());
      // The rebuild this asks for is also what puts a body back into the world after it was
      // switched off.
      if (active) r.shapeDirty = true;
      if (!active) takeOutOfWorld(r);
    }
    r.active = active;
  }
}

void PhysicsWorld::Impl::markCollider(int slot, uint8_t what) {
  ColliderRecord& r = colliders[static_cast<size_t>(slot)];
  // A nonzero flag means the slot is already listed, so a collider marked for placing and then for
  // a refresh is listed once with both bits.
  if (!r.stale) staleColliders.push_back(slot);
  r.stale |= what;
}

void PhysicsWorld::Impl::markBody(int slot) {
  BodyRecord& r = bodies[static_cast<size_t>(slot)];
  if (!r.stale) staleBodies.push_back(slot);
  r.stale = true;
}

void PhysicsWorld::Impl::markEverything() {
  // Cleared first, so a request made later in the catch-up survives until the next one.
  everything = false;
  for (size_t i = 0; i < colliders.size(); ++i)
    if (colliders[i].used) markCollider(static_cast<int>(i), kRefresh);
  for (size_t i = 0; i < bodies.size(); ++i)
    if (bodies[i].used) markBody(static_cast<int>(i));
}

namespace {
// The object itself counts as within root, and a null g is within nothing.
bool isWithin(const GameObject* g, const GameObject& root) {
  for (; g; g = g->parent())
    if (g == &root) return true;
  return false;
}
}  // namespace

void PhysicsWorld::Impl::markSubtree(const GameObject& g, const GameObject& root, uint8_t moveKinds) {
  // Colliders and bodies under an inactive object are out of the simulation;
  // their switch-on looks at them afresh (a weapon in the holster).
  if (!g.activeInHierarchy()) return;
  const TypeInfo& colliderType = Collider::staticType();
  const TypeInfo& bodyType = Rigidbody::staticType();
  // Moved or scaled: shapes and poses on bodies may change. Reparented: the
  // body a collider belongs to may change too. Both mean a full refresh.
  const bool reshaped = moveKinds & (Transform::kScaled | Transform::kReparented);
  for (const auto& comp : g.components()) {
    const TypeInfo& t = comp->type();
    if (t.isA(colliderType)) {
      const int slot = static_cast<const Collider&>(*comp).slot_;
      // Not registered with physics, so there is no record to mark.
      if (slot < 0) continue;
      const ColliderRecord& r = colliders[static_cast<size_t>(slot)];
      if (!r.active) {
        // Switched off (its switch-on looks again) or waiting for its build.
        if (reshaped) markCollider(slot, kRefresh);
      } else if (reshaped) {
        markCollider(slot, kRefresh);
      } else if (r.body >= 0) {
        // Part of a body's shape: moving the body (or anything above it)
        // leaves the part where it is on the body; moving something between
        // the body and the part moves the part on it.
        const Rigidbody* body = bodies[static_cast<size_t>(r.body)].ref.get();
        if (!body || !isWithin(&body->gameObject(), root)) markCollider(slot, kRefresh);
      } else {
        markCollider(slot, kPlace);
      }
    } else if (t.isA(bodyType)) {
      const int slot = static_cast<const Rigidbody&>(*comp).slot_;
      // Whether the body really has to be moved is decided in placeBodies, by comparing poses.
      if (slot >= 0) markBody(slot);
    }
  }
  for (const GameObject* child : g.children()) markSubtree(*child, root, moveKinds);
}

// Treats the whole tree as reparented, which forces a full refresh of each registered collider in
// its active part, including those not yet active in physics.
void PhysicsWorld::Impl::markColliderTree(const GameObject& g) {
  structureChanged();
  markSubtree(g, g, Transform::kReparented);
}

// Must give the same marks as markSubtree does for a plain move, or the cached and the direct path
// would drift apart. The result depends on slots, active flags and body links, which is why
// changes to those call structureChanged.
void PhysicsWorld::Impl::collectMarks(const GameObject& g, const GameObject& root,
                                      std::vector<MoveMark>& out) const {
  // The rules of markSubtree for a plain move, written down instead of
  // applied.
  if (!g.activeInHierarchy()) return;
  const TypeInfo& colliderType = Collider::staticType();
  const TypeInfo& bodyType = Rigidbody::staticType();
  for (const auto& comp : g.components()) {
    const TypeInfo& t = comp->type();
    if (t.isA(colliderType)) {
      const int slot = static_cast<const Collider&>(*comp).slot_;
      if (slot < 0) continue;
      const ColliderRecord& r = colliders[static_cast<size_t>(slot)];
      if (!r.active) continue;
      if (r.body >= 0) {
        const Rigidbody* body = bodies[static_cast<size_t>(r.body)].ref.get();
        if (!body || !isWithin(&body->gameObject(), root)) out.push_back({slot, false, kRefresh});
      } else {
        out.push_back({slot, false, kPlace});
      }
    } else if (t.isA(bodyType)) {
      const int slot = static_cast<const Rigidbody&>(*comp).slot_;
      // The last value is not used for bodies, as markMoved passes only the slot to markBody.
      if (slot >= 0) out.push_back({slot, true, 0});
    }
  }
  for (const GameObject* child : g.children()) collectMarks(*child, root, out);
}

void PhysicsWorld::Impl::markMoved(const GameObject& root, uint8_t moveKinds) {
  if (moveKinds & (Transform::kScaled | Transform::kReparented)) {
    structureChanged();
    markSubtree(root, root, moveKinds);
    return;
  }
  // One changed counter drops the lists of all roots, because any of them could name a slot that
  // now belongs to something else.
  if (marksStructure != structure) {
    moveMarks.clear();
    marksStructure = structure;
  }
  auto [it, fresh] = moveMarks.try_emplace(&root);
  // The tree is walked only on a root's first move; an object that moves each frame then just
  // replays its list.
  if (fresh) collectMarks(root, root, it->second);
  for (const MoveMark& m : it->second) {
    if (m.body)
      markBody(m.slot);
    else
      markCollider(m.slot, m.what);
  }
}

void PhysicsWorld::Impl::takeMoves() {
  owner.world().takeMoves(moves);
  for (const World::Move& m : moves) markMoved(m.transform->gameObject(), m.kinds);
  moves.clear();
}

// Lets standalone colliders follow the Transforms that changed since the last catch-up, without
// building shapes. Bodies marked here stay in staleBodies until placeBodies runs.
void PhysicsWorld::Impl::placeMovedAfterStep() {
  takeMoves();
  // Only placements can be done now; anything needing a rebuild waits for
  // the next catch-up, which keeps the list.
  std::vector<int> keep;
  std::vector<int> work;
  work.swap(staleColliders);
  for (int slot : work) {
    ColliderRecord& r = colliders[static_cast<size_t>(slot)];
    if (r.stale & kRefresh) {
      // The flag stays set along with the entry; without the entry, markCollider would take the
      // slot as listed and it would never be refreshed.
      keep.push_back(slot);
      continue;
    }
    if (r.used && r.object) place(r);
    r.stale = 0;
  }
  // place() marks nothing, so staleColliders is still empty here and the swap loses no entry.
  staleColliders.swap(keep);
}

// Walks up from the collider and applies each local transform below the body, then the body's
// scale but not its position or rotation. With centre (1,0,0) on a child at (0,2,0) with scale 2,
// and a body scale of 3, the loop gives (2,2,0) and the result is (6,6,0). A collider on the
// body's own object skips the loop.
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

// Triggers, meshes and terrain get a standalone object even under a Rigidbody, and follow it
// through place().
bool PhysicsWorld::Impl::joinsCompound(const Collider& c) {
  return !c.isTrigger && c.shape() != ColliderShape::Mesh && c.shape() != ColliderShape::Terrain;
}

void PhysicsWorld::Impl::checkSettings() {
  // Field edits (a trigger flag, a radius, a centre) are not announced; a
  // look at each collider's own numbers finds them. Poses are not looked at
  // here: moves come from the world's log.
  for (size_t i = 0; i < colliders.size(); ++i) {
    ColliderRecord& r = colliders[i];
    // Colliders already marked need no look. Inactive ones are skipped unless their last build
    // failed, since an edit may have made those buildable.
    if (!r.used || r.stale & kRefresh || (!r.active && !r.failed)) continue;
    const Collider* c = r.ref.get();
    if (!c) {
      markCollider(static_cast<int>(i), kRefresh);
      continue;
    }
    // The cast relies on the recorded kind. Heights are compared apart from the key, value by
    // value.
    const auto* terrain =
        r.key.kind == ColliderShape::Terrain ? static_cast<const TerrainCollider*>(c) : nullptr;
    // The recorded scale is enough here, because a change of scale arrives through the move log.
    if (c->isTrigger != r.trigger || c->center != r.center || !keyStillHolds(*c, r.scale, r.key) ||
        (terrain && terrain->heights != r.heights))
      markCollider(static_cast<int>(i), kRefresh);
  }
}

void PhysicsWorld::Impl::refreshColliders(const std::vector<int>& work) {
  for (int slot : work) {
    ColliderRecord& r = colliders[static_cast<size_t>(slot)];
    if (r.stale & kRefresh) {
      // Changed before the call, because refreshCollider may wipe the record through
      // removeCollider and a freed slot must not end up marked.
      r.stale = (r.stale & ~kRefresh) | kPlace;
      if (r.used) refreshCollider(slot);
    }
  }
}

void PhysicsWorld::Impl::refreshCollider(int slot) {
  ColliderRecord& r = colliders[static_cast<size_t>(slot)];
  const bool wasActive = r.active;
  const int wasBody = r.body;
  refreshColliderRecord(slot);
  // Cached move marks depend on these two values, so a rebuild that leaves both alone keeps the
  // cache.
  if (r.active != wasActive || r.body != wasBody) structureChanged();
}

// Picks the cheapest way to match the component: do nothing, slide the part within its body, or
// drop the old shape and build anew. A collider that is gone loses its slot, and a disabled one
// keeps the slot but leaves the world.
void PhysicsWorld::Impl::refreshColliderRecord(int slot) {
  const size_t i = static_cast<size_t>(slot);
  ColliderRecord& r = colliders[i];
  Collider* c = r.ref.get();
  if (!c) {
    removeCollider(slot);
    return;
  }
  if (!c->isActiveAndEnabled()) {
    if (r.active) deactivate(r);
    r.attached.reset();
    return;
  }
  Rigidbody* body = c->attachedRigidbody();
  // A body that is not registered has no record to join, so the collider then becomes standalone.
  const bool asChild = body && body->slot_ >= 0 && joinsCompound(*c);
  const int bodySlot = asChild ? body->slot_ : -1;
  const glm::vec3 scale = c->transform().lossyScale();
  const ShapeKey key = shapeKeyOf(*c, scale);
  glm::vec3 childPos{0};
  glm::quat childRot{1, 0, 0, 0};
  if (asChild) poseInBody(*c, *body, childPos, childRot);
  const auto* terrain = c->shape() == ColliderShape::Terrain ? static_cast<TerrainCollider*>(c) : nullptr;
  const bool sameData = key == r.key && (!terrain || terrain->heights == r.heights);
  // Stored before the early returns below, so checkSettings does not find the same centre changed
  // again.
  r.attached = body;
  r.center = c->center;
  if (r.active && sameData && r.trigger == c->isTrigger && r.body == bodySlot) {
    // Same shape and same place on the body: nothing to do. A standalone collider also ends here,
    // and its new pose is left to placeStandalone.
    if (!asChild || (childPos == r.childPosition && childRot == r.childRotation)) return;
    if (moveChild(r, childPos, childRot)) return;
  }
  // Data that failed once is not tried again until it changes, which also keeps the error from
  // being logged at each refresh.
  if (!r.active && r.failed && sameData) return;
  // Unlinks the old shape first: a standalone object holds a bare pointer to it, and a body may
  // still be using it.
  deactivate(r);
  r.key = key;
  r.scale = scale;
  r.heights = terrain ? terrain->heights : std::vector<float>{};
  r.trigger = c->isTrigger;
  std::string error;
  if (!buildShape(*c, scale, r.built, error)) {
    Log::errorf("{} on '{}' is left out of physics: {}", c->type().name, c->gameObject().path(), error);
    // The key and heights stored above stay, so the next refresh can recognise the same failing
    // data. The record is already inactive through deactivate.
    r.failed = true;
    return;
  }
  r.failed = false;
  r.active = true;
  if (asChild) {
    BodyRecord& b = bodies[static_cast<size_t>(bodySlot)];
    r.body = bodySlot;
    r.childPosition = childPos;
    r.childRotation = childRot;
    // The position in this list becomes the child index in the compound that rebuildBody makes.
    b.children.push_back(slot);
    b.shapeDirty = true;
  } else {
    makeStandalone(r, slot);
  }
}

// Returns false when the part cannot simply slide, and the caller then rebuilds. That includes a
// body with a single collider, which has no compound.
bool PhysicsWorld::Impl::moveChild(ColliderRecord& r, const glm::vec3& position, const glm::quat& rotation) {
  // A part animated on a kinematic body (a hit zone following the pose)
  // slides within the body's compound; a simulated body is rebuilt, so its
  // mass properties follow its parts.
  BodyRecord& b = bodies[static_cast<size_t>(r.body)];
  // With shapeDirty set, the compound may no longer match the child list, so an index found there
  // could name another part.
  if (!b.compound || b.shapeDirty || !b.kinematic || !b.body) return false;
  const int slot = static_cast<int>(&r - colliders.data());
  const auto it = std::find(b.children.begin(), b.children.end(), slot);
  if (it == b.children.end()) return false;
  const int index = static_cast<int>(it - b.children.begin());
  if (index >= b.compound->getNumChildShapes()) return false;
  r.childPosition = position;
  r.childRotation = rotation;
  // The pose must be composed as in rebuildBody, or the part would jump at the next rebuild. The
  // final true makes the compound recompute its bounds.
  b.compound->updateChildTransform(index, bullet::pose(position, rotation) * r.built.offset, true);
  if (b.inWorld) dynamics.updateSingleAabb(b.body.get());
  return true;
}

void PhysicsWorld::Impl::makeStandalone(ColliderRecord& r, int slot) {
  r.object = std::make_unique<btCollisionObject>();
  // Only a bare pointer is handed over; the shape stays owned by r.built and must outlive the
  // object.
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
  // Makes place() write the pose even if it equals the one last recorded.
  r.posed = false;
}

// Runs after all colliders are refreshed, so a body with several changed parts is rebuilt once.
// Inactive bodies keep their dirty flag.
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
    // Freed only after the body and the compound that may have pointed at these shapes.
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
    // Bullet's body frame seen from the object. A collider centred at (0,1,0) with no rotation or
    // shape offset puts the body, and so its centre of mass, at (0,1,0).
    r.bodyFromObject = bullet::pose(c.childPosition, c.childRotation) * c.built.offset;
    rb->centerOfMass_ = toGlm(r.bodyFromObject.getOrigin());
    shape = c.built.shape.get();
  } else {
    r.bodyFromObject = btTransform::getIdentity();
    compound = std::make_unique<btCompoundShape>(true, static_cast<int>(r.children.size()));
    for (int child : r.children) {
      const ColliderRecord& c = colliders[static_cast<size_t>(child)];
      // Added in the order of r.children, which raycast and moveChild rely on to match parts by
      // index.
      compound->addChildShape(bullet::pose(c.childPosition, c.childRotation) * c.built.offset,
                              c.built.shape.get());
    }
    shape = compound.get();
  }
  if (!r.body) {
    r.motion = std::make_unique<btDefaultMotionState>();
    // The mass of 1 is only a start value; applySettings below sets the real mass and inertia.
    btRigidBody::btRigidBodyConstructionInfo info(1, r.motion.get(), shape);
    r.body = std::make_unique<btRigidBody>(info);
    r.body->setUserIndex(slot);
    r.body->setUserIndex2(kBodyObject);
    // Without this flag Bullet would overwrite the body's own gravity each time it is added to the
    // world, and useGravity would be lost.
    r.body->setFlags(r.body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    // Bullet's damping stays off because applyInputs applies drag itself.
    r.body->setDamping(0, 0);
    r.written = false;
  } else {
    r.body->setCollisionShape(shape);
  }
  // The old compound dies here, after the body has been given its new shape; the retired parts may
  // go only after that.
  r.compound = std::move(compound);
  r.retired.clear();
  r.mass = -1;  // forces applySettings
  applySettings(r, *rb);
  teleport(r, *rb);
  putInWorld(r);
}

void PhysicsWorld::Impl::applySettings(BodyRecord& r, Rigidbody& rb) {
  // The collision group is chosen when a body is added, so a switch between kinematic and
  // simulated needs it taken out and put back.
  takeOutOfWorld(r);
  r.mass = rb.mass;
  r.kinematic = rb.isKinematic;
  r.freeze = rb.freezeRotation;
  btRigidBody& body = *r.body;
  if (r.kinematic) {
    body.setMassProps(0, btVector3(0, 0, 0));
    body.setCollisionFlags((body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT) &
                           ~btCollisionObject::CF_STATIC_OBJECT);
    // Kinematic bodies must not fall asleep, since their Transform may move them at any step.
    body.setActivationState(DISABLE_DEACTIVATION);
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
  } else {
    // Bullet reads a mass of 0 as immovable, so zero and negative masses are raised to a tiny
    // positive one.
    const float mass = std::max(rb.mass, 1e-7f);
    btVector3 inertia(0, 0, 0);
    body.getCollisionShape()->calculateLocalInertia(mass, inertia);
    body.setMassProps(mass, inertia);
    body.setCollisionFlags(body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    body.forceActivationState(ACTIVE_TAG);
    body.setDeactivationTime(0);
    // Hands the component's velocity over, as a body that was kinematic had its own set to zero.
    // Recording it as written keeps applyInputs from taking it for an edit.
    body.setLinearVelocity(toBt(rb.velocity));
    body.setAngularVelocity(toBt(rb.angularVelocity));
    r.writtenVelocity = rb.velocity;
    r.writtenAngular = rb.angularVelocity;
  }
  // A factor of 0 cancels all turning, while 1 leaves it free.
  body.setAngularFactor(r.freeze ? 0.f : 1.f);
  body.updateInertiaTensor();
  // Fast small bodies (grenades) must not pass through thin walls.
  btVector3 lo, hi;
  body.getCollisionShape()->getAabb(btTransform::getIdentity(), lo, hi);
  const btVector3 half = (hi - lo) * 0.5f;
  // Half extents of (0.5, 0.1, 0.3) give a motion threshold of 0.1 and a swept sphere of 0.05. The
  // lower bound keeps flat shapes from a threshold of 0, which would turn the sweep off.
  const float smallest = std::max(std::min({half.x(), half.y(), half.z()}), 1e-3f);
  body.setCcdMotionThreshold(smallest);
  body.setCcdSweptSphereRadius(smallest * 0.5f);
  applyGravity(r, rb);
  putInWorld(r);
}

void PhysicsWorld::Impl::applyGravity(BodyRecord& r, const Rigidbody& rb) {
  // Holds the flag last applied, which placeBodies compares with the component, and not the
  // gravity vector.
  r.gravity = rb.useGravity;
  r.body->setGravity(r.gravity ? toBt(gravity) : btVector3(0, 0, 0));
}

void PhysicsWorld::Impl::teleport(BodyRecord& r, Rigidbody& rb) {
  const Transform& t = rb.transform();
  const btTransform pose = bullet::pose(t.position(), t.rotation()) * r.bodyFromObject;
  r.body->setWorldTransform(pose);
  // All three poses are set together, so Bullet does not see the jump as motion or blend from the
  // old place.
  r.body->setInterpolationWorldTransform(pose);
  r.motion->setWorldTransform(pose);
  if (r.inWorld) dynamics.updateSingleAabb(r.body.get());
  // Local values, as placeBodies compares them with the Transform's own fields.
  r.writtenPosition = t.localPosition;
  r.writtenRotation = t.localRotation;
  r.written = true;
  if (!r.kinematic) r.body->activate(true);
}

void PhysicsWorld::Impl::placeStandalone(const std::vector<int>& work) {
  for (int slot : work) {
    ColliderRecord& r = colliders[static_cast<size_t>(slot)];
    // A slot may be listed twice when it was freed and reused; the second visit finds the flag
    // cleared.
    if (!r.stale) continue;
    // Colliders that are part of a body have no object, so for them only the mark is cleared.
    r.stale = 0;
    if (r.used && r.object) place(r);
  }
}

void PhysicsWorld::Impl::place(ColliderRecord& r) {
  const Collider* c = r.ref.get();
  if (!c) return;
  const Transform& t = c->transform();
  // For meshes and terrain the centre field is ignored.
  const bool offCentre =
      c->shape() != ColliderShape::Mesh && c->shape() != ColliderShape::Terrain && c->center != glm::vec3(0);
  // The frame leaves out the shape's offset, which is added only for Bullet. With centre (0,1,0),
  // scale 2 and a position of (5,0,0) without rotation, it lies at (5,2,0).
  r.frame = bullet::pose(offCentre ? t.transformPoint(c->center) : t.position(), t.rotation());
  const btTransform placed = r.frame * r.built.offset;
  // Skips the box update in the broadphase when nothing moved; posed guards against comparing with
  // a pose never applied.
  if (r.posed && placed == r.placed) return;
  r.object->setWorldTransform(placed);
  dynamics.updateSingleAabb(r.object.get());
  r.placed = placed;
  r.posed = true;
}

void PhysicsWorld::Impl::placeBodies() {
  // Settings are plain fields: every body is looked at. Poses only of the
  // bodies whose Transforms moved.
  for (size_t i = 0; i < bodies.size(); ++i) {
    BodyRecord& r = bodies[i];
    if (!r.used || !r.active || !r.body) continue;
    Rigidbody* rb = r.ref.get();
    if (!rb) continue;
    if (rb->mass != r.mass || rb->isKinematic != r.kinematic || rb->freezeRotation != r.freeze) {
      applySettings(r, *rb);
      // Sends the body through the pose check below as well, since its kind may have changed.
      markBody(static_cast<int>(i));
    }
    if (rb->useGravity != r.gravity) applyGravity(r, *rb);
  }
  std::vector<int> work;
  work.swap(staleBodies);
  for (int slot : work) {
    BodyRecord& r = bodies[static_cast<size_t>(slot)];
    const bool stale = r.stale;
    r.stale = false;
    if (!stale || !r.used || !r.active || !r.body) continue;
    Rigidbody* rb = r.ref.get();
    if (!rb) continue;
    const Transform& t = rb->transform();
    if (r.kinematic) {
      const btTransform pose = bullet::pose(t.position(), t.rotation()) * r.bodyFromObject;
      // Exact comparison is enough, as an unmoved Transform gives the same numbers again.
      if (pose == r.body->getWorldTransform()) continue;  // standing still costs nothing
      // Bullet reads a kinematic body's pose from its motion state at each step. The interpolation
      // pose is left alone, unlike in teleport, because Bullet measures the velocity from there to
      // the new pose.
      r.motion->setWorldTransform(pose);
      r.body->setWorldTransform(pose);
      dynamics.updateSingleAabb(r.body.get());
    } else if (!r.written || t.localPosition != r.writtenPosition || t.localRotation != r.writtenRotation) {
      // Reached when the pose differs from the one last written, so writeBack's own moves do not
      // count. As local values are compared, moving only a parent does not teleport the body.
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
      // Falls back to the last values exchanged with Bullet, so the comparisons below see no edit
      // and the simulation carries on.
      rb->velocity = r.writtenVelocity;
      rb->angularVelocity = r.writtenAngular;
      rb->pendingAcceleration_ = glm::vec3(0);
    }
    // Only an edit is sent. If writeBack left (0,-3,0) and the game set (0,5,0), the body takes
    // the new value and wakes; otherwise Bullet's own velocity stands.
    if (rb->velocity != r.writtenVelocity) {
      body.setLinearVelocity(toBt(rb->velocity));
      body.activate(true);
    }
    if (rb->angularVelocity != r.writtenAngular) {
      body.setAngularVelocity(toBt(rb->angularVelocity));
      body.activate(true);
    }
    if (rb->wakeRequested_) body.activate(true);
    // Checked after the wake request, so sleep wins when both are set. An acceleration pending
    // below still wakes the body again.
    if (rb->sleepRequested_) {
      body.setLinearVelocity(btVector3(0, 0, 0));
      body.setAngularVelocity(btVector3(0, 0, 0));
      body.setActivationState(ISLAND_SLEEPING);
    }
    rb->wakeRequested_ = rb->sleepRequested_ = false;
    if (rb->pendingAcceleration_ != glm::vec3(0)) {
      // Dividing by the inverse mass turns acceleration into force: 10 on a mass of 2 is 10 / 0.5
      // = 20.
      body.applyCentralForce(toBt(rb->pendingAcceleration_) / body.getInvMass());
      body.activate(true);
      rb->pendingAcceleration_ = glm::vec3(0);
    }
    if (body.isActive()) {
      // Dividing slows the body without ever reversing it, however large the drag: a speed of 10
      // with drag 2 and dt 0.02 becomes 10 / 1.04, about 9.62. Negative drag counts as 0.
      body.setLinearVelocity(body.getLinearVelocity() / (1 + std::max(rb->drag, 0.f) * dt));
      body.setAngularVelocity(body.getAngularVelocity() / (1 + std::max(rb->angularDrag, 0.f) * dt));
    }
    // Taken after edits and drag but before Bullet adds this step's forces.
    r.velocityBefore = toGlm(body.getLinearVelocity());
  }
}

void PhysicsWorld::Impl::writeBack(float dt) {
  for (auto& r : bodies) {
    if (!r.used || !r.active) continue;
    Rigidbody* rb = r.ref.get();
    if (!rb) continue;
    // No Bullet body means no solid colliders, so the motion is worked out here instead.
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
    // Undoes bodyFromObject to get from Bullet's body frame to the object's origin. With an offset
    // of (0,1,0) and no rotation, a body at (3,5,0) puts the object at (3,4,0).
    const btTransform pose = r.body->getWorldTransform() * r.bodyFromObject.inverse();
    t.setPosition(toGlm(pose.getOrigin()));
    t.setRotation(toGlm(pose.getRotation()));
    // Read back from the Transform rather than kept from the pose, so rounding in the conversion
    // to local values does not look like a move.
    r.writtenPosition = t.localPosition;
    r.writtenRotation = t.localRotation;
    const bool asleep = r.body->getActivationState() == ISLAND_SLEEPING;
    rb->sleeping_ = asleep;
    rb->velocity = asleep ? glm::vec3(0) : toGlm(r.body->getLinearVelocity());
    rb->angularVelocity = asleep ? glm::vec3(0) : toGlm(r.body->getAngularVelocity());
    // Must equal the component's fields exactly, or applyInputs would take the simulation's result
    // for an edit.
    r.writtenVelocity = rb->velocity;
    r.writtenAngular = rb->angularVelocity;
  }
}

void PhysicsWorld::Impl::integrateFree(Rigidbody& rb, float dt) {
  if (rb.isKinematic || rb.sleepRequested_ || rb.isSleeping()) {
    // Acceleration given to a resting or kinematic body is dropped, not saved up for later.
    rb.pendingAcceleration_ = glm::vec3(0);
    rb.sleepRequested_ = false;
    return;
  }
  rb.wakeRequested_ = false;
  // Velocity is updated before position: from rest, with gravity of -10 and dt 0.1, the speed
  // becomes -1 and the object moves by -0.1 in this same step.
  glm::vec3 v = rb.velocity + ((rb.useGravity ? gravity : glm::vec3(0)) + rb.pendingAcceleration_) * dt;
  v /= 1 + std::max(rb.drag, 0.f) * dt;
  rb.pendingAcceleration_ = glm::vec3(0);
  rb.velocity = v;
  rb.transform().setPosition(rb.transform().position() + v * dt);
}

}  // namespace gf
