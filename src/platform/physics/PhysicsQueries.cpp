/*
 * Answers ray casts, sphere overlaps and requests for static geometry from the Bullet world. The
 * ray and sphere queries first bring that world up to date through catchUpForQuery, then let
 * Bullet find candidates and gather collider slots in a callback. Slots are turned back into
 * Collider pointers at the end, where the sphere query applies its layer mask; the ray applies it
 * to each candidate on the way.
 */
#include "platform/physics/PhysicsWorldImpl.h"

#include "platform/core/World.h"
#include "platform/physics/RayShapes.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace gf {

using namespace physics;
using bullet::toBt;
using bullet::toGlm;

// The probe may be either side of a pair and one collider can report several contact points, so
// found may hold duplicates until touching() removes them.
struct PhysicsWorld::Impl::OverlapCollector : btCollisionWorld::ContactResultCallback {
  const Impl* impl = nullptr;
  const btCollisionObject* self = nullptr;
  std::vector<int> found;
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int i0,
                           const btCollisionObjectWrapper* w1, int, int i1) override {
    // Bullet also reports pairs that are merely close; a positive distance is a gap, while exactly
    // 0 counts as touching.
    if (cp.getDistance() > 0) return 0;
    const bool firstIsSelf = w0->getCollisionObject() == self;
    const int slot = firstIsSelf ? impl->colliderSlotOf(w1->getCollisionObject(), i1)
                                 : impl->colliderSlotOf(w0->getCollisionObject(), i0);
    if (slot >= 0) found.push_back(slot);
    return 0;
  }
};

struct PhysicsWorld::Impl::RayWalk : btBroadphaseRayCallback {
  const Impl* impl = nullptr;
  // dir must have unit length, so that distances along the ray are world units and from + dir *
  // limit is its end.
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
    // Each hit shortens the ray: with a reach of 100 and a hit at 12, later shapes are tested only
    // up to 12, so a new hit replaces best without a comparison.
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
    // The fraction is of the shortened segment, not of reach: 0.25 with a limit of 12 is a
    // distance of 3.
    if (cb.hasHit()) best = {slot, cb.m_closestHitFraction * limit, cb.m_hitNormalWorld};
  }
  bool process(const btBroadphaseProxy* proxy) override {
    if (proxy->m_collisionFilterGroup & bullet::kTriggerGroup) return true;
    const auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    // The second user index tells which table the first one points into, colliders or bodies.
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
      // Child i of the compound belongs to children[i]; the smaller count keeps both lookups in
      // range.
      const int n = std::min(compound->getNumChildShapes(), static_cast<int>(b.children.size()));
      for (int i = 0; i < n; ++i)
        consider(b.children[static_cast<size_t>(i)], *compound->getChildShape(i),
                 obj->getWorldTransform() * compound->getChildTransform(i), *obj);
    }
    return true;
  }
};

std::vector<int> PhysicsWorld::Impl::touching(btCollisionObject& probe) const {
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

void PhysicsWorld::Impl::catchUpForQuery() {
  // Repeated queries in one frame cost nothing unless dirty was set. The catch-up runs with
  // stepping off, so pending forces and velocity edits stay for the next step.
  if (!dirty && syncedFrame == owner.world().time().frameCount) return;
  catchUp(false, 0);
  if (onCatchUpOutsideStep) onCatchUpOutsideStep();
}

bool PhysicsWorld::raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                           RaycastHit& out, int layerMask) {
  out = RaycastHit{};
  const float len = glm::length(direction);
  // The negated comparisons also reject NaN, which a plain len <= 1e-8f would let through.
  if (!(len > 1e-8f) || !(maxDistance > 0) || !finite(origin) || !finite(direction)) return false;
  impl_->catchUpForQuery();
  Impl::RayWalk walk;
  walk.impl = impl_.get();
  walk.layerMask = layerMask;
  walk.from = toBt(origin);
  walk.dir = toBt(direction / len);
  walk.reach = std::min(maxDistance, kLongestRay);
  for (int i = 0; i < 3; ++i) {
    // Bullet's box test multiplies by these inverses; an axis the ray does not move along gets a
    // huge number instead of a division by zero.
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
  // A radius of 0 is accepted and tested as a tiny sphere of 1e-4.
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
    // The attached test also leaves out meshes and terrain under a Rigidbody, which have an object
    // of their own and would otherwise pass as static.
    if (!r.used || !r.object || r.trigger || r.attached.get()) continue;
    appendTriangles(r.built, r.frame, vertices, indices);
  }
}

}  // namespace gf
