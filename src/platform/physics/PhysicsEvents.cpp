/*
 * Turns Bullet's contact manifolds into trigger and collision callbacks. Two filters first decide
 * which pairs Bullet tests at all. After that, the touching pairs are compared with those
 * remembered from the last pass, and the differences become enter, exit or first-contact events.
 * Game callbacks may switch off or destroy anything, so pairs are stored as handle keys, the
 * bookkeeping is updated before anything is delivered, and colliders are resolved again after each
 * round of callbacks.
 */
#include "platform/physics/PhysicsWorldImpl.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

#include <algorithm>

namespace gf {

using namespace physics;
using bullet::toBt;
using bullet::toGlm;

// Trigger pairs skip Bullet's own test, which refuses a pair when both objects are inactive, so a
// sleeping body inside a volume is still tested.
bool PhysicsWorld::Impl::TriggerAwareDispatcher::needsCollision(const btCollisionObject* a,
                                                                const btCollisionObject* b) {
  if (!impl_.isTriggerObject(a) && !impl_.isTriggerObject(b))
    return btCollisionDispatcher::needsCollision(a, b);
  return impl_.triggerPairCanReport(a, b);
}

bool PhysicsWorld::Impl::PairFilter::needBroadphaseCollision(btBroadphaseProxy* a,
                                                             btBroadphaseProxy* b) const {
  // Each side's mask must accept the other's group; one refusal is enough to drop the pair.
  if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask) ||
      !(b->m_collisionFilterGroup & a->m_collisionFilterMask))
    return false;
  const auto* x = static_cast<const btCollisionObject*>(a->m_clientObject);
  const auto* y = static_cast<const btCollisionObject*>(b->m_clientObject);
  if (!x || !y) return true;
  if (impl_.isTriggerObject(x)) return impl_.tagsAllow(x, y);
  if (impl_.isTriggerObject(y)) return impl_.tagsAllow(y, x);
  return true;
}

bool PhysicsWorld::Impl::tagsAllow(const btCollisionObject* trigger, const btCollisionObject* other) const {
  const Collider* t = colliderAt(trigger->getUserIndex());
  if (!t || t->triggerTag.empty()) return true;
  // A body's compound holds colliders of several objects; any of them may
  // carry the tag.
  if (other->getUserIndex2() == kBodyObject) {
    // With the tag "Player", a compound of an untagged box and a capsule on a "Player" object
    // passes because of the capsule.
    for (int child : bodies[static_cast<size_t>(other->getUserIndex())].children)
      if (const Collider* c = colliderAt(child); c && c->gameObject().compareTag(t->triggerTag)) return true;
    return false;
  }
  const Collider* o = colliderAt(colliderSlotOf(other, -1));
  return o && o->gameObject().compareTag(t->triggerTag);
}

// The second user index tells which table the first one points into, so it has to be checked
// before indexing. Only standalone objects can be triggers; a body's compound never is.
bool PhysicsWorld::Impl::isTriggerObject(const btCollisionObject* obj) const {
  return obj->getUserIndex2() == kStandaloneObject &&
         colliders[static_cast<size_t>(obj->getUserIndex())].trigger;
}

// Null means static geometry, an object of neither kind, or a body that is gone.
const Rigidbody* PhysicsWorld::Impl::bodyOfObject(const btCollisionObject* obj) const {
  if (obj->getUserIndex2() == kStandaloneObject)
    return colliders[static_cast<size_t>(obj->getUserIndex())].attached.get();
  if (obj->getUserIndex2() == kBodyObject) return bodies[static_cast<size_t>(obj->getUserIndex())].ref.get();
  return nullptr;
}

bool PhysicsWorld::Impl::triggerPairCanReport(const btCollisionObject* a, const btCollisionObject* b) const {
  const Rigidbody* x = bodyOfObject(a);
  const Rigidbody* y = bodyOfObject(b);
  // Two static objects fail the first test (both null); a body and its own sensor fail the second.
  return (x || y) && x != y;
}

// Several contact points of one pair collapse into one entry, since emplace keeps the first. The
// fresh state is a placeholder that updateTriggers overwrites for pairs already known.
std::map<PairKey, TriggerState> PhysicsWorld::Impl::currentTriggerPairs() {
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
      // A manifold can keep points whose surfaces are still apart; a positive distance is no
      // overlap.
      if (pt.getDistance() > 0) continue;
      const int s0 = colliderSlotOf(o0, pt.m_index0), s1 = colliderSlotOf(o1, pt.m_index1);
      Collider* a = colliderAt(s0);
      Collider* b = colliderAt(s1);
      if (!a || !b || a == b) continue;
      if (!colliders[static_cast<size_t>(s0)].active || !colliders[static_cast<size_t>(s1)].active) continue;
      now.emplace(PairKey::of(a->handle(), b->handle()), TriggerState{});
    }
  }
  return now;
}

// If P and Q overlapped before and Q and R do now, P gets an exit, R gets an enter, and Q only
// carries over its record of who was told.
void PhysicsWorld::Impl::updateTriggers() {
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
  // Must precede the callbacks: they can end pairs through endPairsOf, and deliverTriggerEnter
  // looks its pair up in this table.
  triggerPairs = std::move(now);
  for (auto& [key, state] : ended) deliverTriggerExit(key, state);
  for (const PairKey& key : began) deliverTriggerEnter(key);
}

// The cast holds because pair keys are built from collider handles only.
Collider* PhysicsWorld::Impl::resolveCollider(uint64_t key) {
  return static_cast<Collider*>(Object::resolve(keyHandle(key)));
}

void PhysicsWorld::Impl::deliverTriggerEnter(const PairKey& key) {
  auto it = triggerPairs.find(key);
  Collider* a = resolveCollider(key.a);
  Collider* b = resolveCollider(key.b);
  if (it == triggerPairs.end() || !a || !b) return;
  // Set before the call, so that if the callback ends the pair, this side gets its exit while the
  // other, not yet told, gets none.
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

// Only a side that was told of the enter hears the exit. Both are resolved again in between, as
// the first callback may destroy either.
void PhysicsWorld::Impl::deliverTriggerExit(const PairKey& key, const TriggerState& state) {
  Collider* a = resolveCollider(key.a);
  Collider* b = resolveCollider(key.b);
  if (state.enteredA && a && b) sendTrigger(*a, *b, false);
  a = resolveCollider(key.a);
  b = resolveCollider(key.b);
  if (state.enteredB && a && b) sendTrigger(*b, *a, false);
}

// Returns a snapshot of references, so callbacks may add or destroy components during delivery.
// For a collider on a hand whose body sits on the root, hand and root are told but not the arm
// between them. The body's object is added only when it differs, so nobody is told twice.
std::vector<Ref<Component>> PhysicsWorld::Impl::receiversOf(const Collider& c) {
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

// Looks at the object's active state and not at the component's own enabled flag.
bool PhysicsWorld::Impl::stillListening(Component* c) {
  return c && !c->isDestroying() && c->gameObject().activeInHierarchy();
}

void PhysicsWorld::Impl::sendTrigger(Collider& self, Collider& other, bool enter) {
  const Ref<Collider> otherRef(&other);
  for (auto& r : receiversOf(self)) {
    Component* c = r.get();
    Collider* o = otherRef.get();
    // Once the other collider is gone there is nothing left to pass, so the remaining receivers
    // are skipped.
    if (!o) return;
    if (!stillListening(c)) continue;
    if (enter)
      c->onTriggerEnter(*o);
    else
      c->onTriggerExit(*o);
  }
}

// Pairs leave the table before any exit is delivered, so a callback that leads back here cannot
// send the same exit twice.
void PhysicsWorld::Impl::endPairsOf(const Collider& c) {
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
  // Contacts have no exit event and are simply forgotten; touching again counts as a new contact.
  // Erasing keeps the list sorted, which collectContacts relies on.
  std::erase_if(contactPairs, [&](const PairKey& p) { return p.involves(k); });
  for (auto& [key, state] : ended) deliverTriggerExit(key, state);
}

// Returns the pairs that touch now but did not at the previous call, with their points as seen
// from the collider with the lower key.
std::vector<PhysicsWorld::Impl::ContactEvent> PhysicsWorld::Impl::collectContacts() {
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
      // Bullet's normal points from its second object to its first. If a ball is first and the
      // floor second, it points up; when the floor has the lower key, it is flipped to point down,
      // from ball to floor.
      cp.normal = toGlm(aFirst ? pt.m_normalWorldOnB : -pt.m_normalWorldOnB);
      cp.separation = pt.getDistance();
      touches.push_back({key, static_cast<int>(touches.size()), cp});
    }
  }
  // The running number breaks ties, so points of one pair keep the order in which they were found.
  std::sort(touches.begin(), touches.end(), [](const Touch& x, const Touch& y) {
    return x.key != y.key ? x.key < y.key : x.order < y.order;
  });
  std::vector<ContactEvent> began;
  std::vector<PairKey> now;
  // With sorted touches P, P, Q and P known from before, now becomes P, Q and only Q begins.
  // Points are added only while the newest event has the same key, so P's are dropped.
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
  // Sorted and free of duplicates, as the next call's binary search requires.
  contactPairs = std::move(now);
  return began;
}

// Static geometry and bodies without a slot count as still. A dynamic body reports the recorded
// velocityBefore, because Bullet's current value may already include the response to the hit.
glm::vec3 PhysicsWorld::Impl::velocityOf(const Collider& c) const {
  const Rigidbody* b = c.attachedRigidbody();
  if (!b || b->slot_ < 0) return glm::vec3(0);
  const BodyRecord& r = bodies[static_cast<size_t>(b->slot_)];
  if (!r.body) return b->velocity;
  return r.kinematic ? toGlm(r.body->getLinearVelocity()) : r.velocityBefore;
}

void PhysicsWorld::Impl::deliverContact(const ContactEvent& e) {
  Collider* a = resolveCollider(e.key.a);
  Collider* b = resolveCollider(e.key.b);
  if (!a || !b) return;
  // Read before any callback can change them. If a falls at (0, -5, 0) onto a resting b, a is told
  // (0, 5, 0) and b is told (0, -5, 0).
  const glm::vec3 va = velocityOf(*a), vb = velocityOf(*b);
  std::vector<ContactPoint> flipped = e.info.onA;
  for (auto& p : flipped) p.normal = -p.normal;
  sendCollision(*a, *b, e.info.onA, vb - va);
  a = resolveCollider(e.key.a);
  b = resolveCollider(e.key.b);
  if (!a || !b) return;
  sendCollision(*b, *a, flipped, va - vb);
}

void PhysicsWorld::Impl::sendCollision(Collider& self, Collider& other,
                                       const std::vector<ContactPoint>& points, const glm::vec3& relative) {
  const Ref<Collider> selfRef(&self), otherRef(&other);
  for (auto& r : receiversOf(self)) {
    Component* c = r.get();
    Collider* s = selfRef.get();
    Collider* o = otherRef.get();
    if (!s || !o) return;
    if (!stillListening(c)) continue;
    // Built anew for each receiver, because an earlier callback may have removed the other
    // collider's body.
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

}  // namespace gf
