#pragma once

#include "platform/core/Component.h"

#include <glm/vec3.hpp>

namespace gf {

class NavMeshService;

// Walks its object over the navigation mesh towards a destination, steering
// round walls and round other agents. The navigation service moves the
// Transform after the frame's updates: the position follows the mesh surface
// and the object turns towards where it moves at `angularSpeed`.
//
// Paths are searched at once by setDestination, so an agent that can reach
// its destination is never left waiting for a path; `pathPending` is true
// only while the crowd replans on its own (a path that had to be cut short
// or became invalid). Stopping (`isStopped`, a speed of 0, or arriving
// within `stoppingDistance`) brakes at `acceleration` and keeps the path, so
// resuming carries on along it. Disabling the component takes the agent off
// the mesh and forgets its path; destroying it does the same for good.
//
// An object moved by other code (a spawner placing it, a teleport) is put
// back on the mesh where it now stands and walks on to its destination.
// Agents belong on root objects: one whose parent moves counts as moved
// every frame and searches its path again each time.
//
// Without a navigation service (as in some unit tests) the component keeps
// its settings and destination but never moves.
class NavMeshAgent : public Component {
  GF_COMPONENT(NavMeshAgent, Component)
 public:
  NavMeshAgent() { receivesUpdates_ = false; }

  float speed = 3.5f;           // top speed, m/s
  float angularSpeed = 120.0f;  // degrees per second of turning towards the motion
  float acceleration = 8.0f;    // m/s², also used to brake
  float stoppingDistance = 0.0f;
  float radius = 0.5f;
  float height = 2.0f;
  bool isStopped = false;

  // Searches a path to the mesh point nearest `target` and walks it. Returns
  // false (and keeps no path) when the agent or the target is off the mesh,
  // or when there is no navigation mesh.
  bool setDestination(const glm::vec3& target);
  // The point last asked for (the agent's own position before any request).
  glm::vec3 destination() const;
  bool hasPath() const;
  bool pathPending() const;
  // Distance along the path from the agent to the end of it. With no path
  // yet, or while one is pending, the straight-line distance to the
  // destination; 0 when there is no destination.
  float remainingDistance() const;
  glm::vec3 velocity() const;
  bool isOnNavMesh() const;
  void resetPath();
  // Moves the agent to the mesh point nearest `position` without walking.
  bool warp(const glm::vec3& position);
  void stop() { isStopped = true; }
  void resume() { isStopped = false; }

  void onEnable() override;
  void onDisable() override;

  static void reflect(ClassBuilder<NavMeshAgent>& c);

 private:
  friend class NavMeshService;
  NavMeshService* service() const;

  // Bookkeeping of the service.
  int crowdIndex_ = -1;
  bool attached_ = false;  // registered with the service
  bool hasDestination_ = false;
  glm::vec3 destination_{0};
  glm::vec3 placedAt_{0};  // where the service last put the Transform
  bool warnedOffMesh_ = false;
};

}  // namespace gf
