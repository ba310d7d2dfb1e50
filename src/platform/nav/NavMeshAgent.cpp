/*
 * Forwards an agent's commands and queries to the world's navigation service, which does the path
 * search and the movement. The service is looked up anew on each call, and every method has an
 * answer for when there is none. Enabling attaches the agent and disabling detaches it; reflect()
 * exposes the same settings and calls by name.
 */
#include "platform/nav/NavMeshAgent.h"

#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/nav/NavMeshService.h"

#include <glm/geometric.hpp>

namespace gf {

NavMeshService* NavMeshAgent::service() const {
  return world().service<NavMeshService>();
}

void NavMeshAgent::onEnable() {
  if (auto* s = service()) s->attach(*this);
}

void NavMeshAgent::onDisable() {
  if (auto* s = service()) s->detach(*this);
}

bool NavMeshAgent::setDestination(const glm::vec3& target) {
  if (auto* s = service()) return s->setDestination(*this, target);
  // Without a service the target is still remembered, so destination() and remainingDistance() can
  // answer, but false says that no path was found.
  destination_ = target;
  hasDestination_ = true;
  return false;
}

glm::vec3 NavMeshAgent::destination() const {
  return hasDestination_ ? destination_ : transform().position();
}

bool NavMeshAgent::hasPath() const {
  auto* s = service();
  return s && s->hasPath(*this);
}

bool NavMeshAgent::pathPending() const {
  auto* s = service();
  return s && s->pathPending(*this);
}

float NavMeshAgent::remainingDistance() const {
  if (auto* s = service()) return s->remainingDistance(*this);
  // Straight-line fallback: from (0, 0, 0) to a destination at (3, 0, 4) it gives 5.
  return hasDestination_ ? glm::distance(transform().position(), destination_) : 0.0f;
}

glm::vec3 NavMeshAgent::velocity() const {
  auto* s = service();
  return s ? s->velocity(*this) : glm::vec3(0);
}

bool NavMeshAgent::isOnNavMesh() const {
  auto* s = service();
  return s && s->isOnMesh(*this);
}

void NavMeshAgent::resetPath() {
  if (auto* s = service())
    s->resetPath(*this);
  else
    hasDestination_ = false;
}

bool NavMeshAgent::warp(const glm::vec3& position) {
  if (auto* s = service()) return s->warp(*this, position);
  // With no mesh to snap to, the object is put exactly at `position`, and false tells the caller
  // it was not placed on a mesh.
  transform().setPosition(position);
  return false;
}

void NavMeshAgent::reflect(ClassBuilder<NavMeshAgent>& c) {
  c.field("speed", &NavMeshAgent::speed)
      .field("angularSpeed", &NavMeshAgent::angularSpeed)
      .field("acceleration", &NavMeshAgent::acceleration)
      .field("stoppingDistance", &NavMeshAgent::stoppingDistance)
      .field("radius", &NavMeshAgent::radius)
      .field("height", &NavMeshAgent::height)
      .field("isStopped", &NavMeshAgent::isStopped)
      .property(
          "destination", [](NavMeshAgent& a) { return Value{a.destination()}; },
          [](NavMeshAgent& a, const Value& v) {
            glm::vec3 p;
            // False here means the value is not a vector. Once it converts, the write counts as
            // done even if no path is found; a caller who needs that result uses the
            // setDestination operation.
            if (!detail::setScalar(p, v)) return false;
            a.setDestination(p);
            return true;
          })
      .property("remainingDistance", [](NavMeshAgent& a) { return Value{a.remainingDistance()}; })
      .property("pathPending", [](NavMeshAgent& a) { return Value{a.pathPending()}; })
      .property("hasPath", [](NavMeshAgent& a) { return Value{a.hasPath()}; })
      .property("isOnNavMesh", [](NavMeshAgent& a) { return Value{a.isOnNavMesh()}; })
      .property("velocity", [](NavMeshAgent& a) { return Value{a.velocity()}; })
      .op("setDestination", &NavMeshAgent::setDestination)
      .op("resetPath", &NavMeshAgent::resetPath)
      .op("warp", &NavMeshAgent::warp)
      .op("stop", &NavMeshAgent::stop)
      .op("resume", &NavMeshAgent::resume);
}

}  // namespace gf
