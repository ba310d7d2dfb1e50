#pragma once

#include "platform/core/Service.h"
#include "platform/physics/Collision.h"
#include "platform/physics/RaycastHit.h"

#include <functional>
#include <glm/vec3.hpp>

#include <memory>
#include <vector>

namespace gf {

class Collider;
class Rigidbody;

// The physics service (Bullet underneath). Each physics step of the world:
//   1. colliders and bodies catch up with their components and Transforms
//      (new, removed, resized, switched, moved by code; queued forces)
//   2. the simulation advances by the fixed step
//   3. dynamic bodies write their poses and velocities back
//   4. trigger enter/exit and contact-begin callbacks go to the components of
//      both objects (and of the body's object when a collider sits on a child)
// Callbacks go to components whose object is active and that are not being
// destroyed (a disabled component still hears them); objects destroyed inside
// a callback are safe (destruction waits for the end of the frame). Trigger
// overlaps are judged at the poses the step started from.
//
// Queries see the scene as of the last catch-up. The first query of a frame,
// and any query after colliders were added, switched or removed, catches up
// first; a Transform moved after that in the same frame counts from the next
// step or syncTransforms().
class PhysicsWorld : public Service {
 public:
  explicit PhysicsWorld(World& world);
  ~PhysicsWorld() override;

  void setGravity(const glm::vec3& g);
  glm::vec3 gravity() const;

  // The first solid (non-trigger) collider along the ray within maxDistance.
  // The direction need not be normalised. Colliders that contain the origin
  // are not hit.
  bool raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, RaycastHit& out,
               int layerMask = kAllLayers);
  bool raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
               int layerMask = kAllLayers);
  // Every enabled collider touching the sphere, triggers included, each once,
  // in a stable order.
  std::vector<Collider*> overlapSphere(const glm::vec3& centre, float radius, int layerMask = kAllLayers);

  // World-space triangles of the static solid colliders (no rigid body, not
  // triggers, enabled), appended to the given arrays; for the navigation mesh.
  void collectStaticTriangles(std::vector<glm::vec3>& vertices, std::vector<int>& indices);

  // Brings the simulation up to date with components and Transforms now.
  void syncTransforms();
  // Called after every catch-up that is not a step's (a query's, or
  // syncTransforms()). A catch-up changes what the next step computes (the
  // broad phase keeps the history of where things were), so a recording that
  // sees one happen between frames plays it again there.
  void setCatchUpListener(std::function<void()> listener);

  // Service hooks.
  void fixedStep(float dt) override;
  void onComponentAdded(Component& c) override;
  void onComponentRemoved(Component& c) override;

  // Called by colliders and bodies when they are switched on or off.
  void colliderEnabled(Collider& c);
  void colliderDisabled(Collider& c);
  void bodyChanged(Rigidbody& b);

  // Counters for tests and benchmarks.
  int bodyCount() const;
  int colliderCount() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace gf
