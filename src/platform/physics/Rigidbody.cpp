/*
 * Turns pushes into either an immediate change of velocity or an acceleration queued for the
 * physics step, and records sleep and wake requests as flags. An explosion works out one strength
 * and direction and goes through addForce, so it obeys the same kinematic check and also wakes the
 * body.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsWorld.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace gf {

namespace {
// A massless dynamic body would turn any push into an infinite velocity.
constexpr float kSmallestMass = 1e-7f;
}  // namespace

// Force and Impulse are divided by the mass, the other two modes are not: a push of 10 on a mass
// of 2 adds 5 with Force but 10 with Acceleration.
void Rigidbody::addForce(const glm::vec3& force, ForceMode mode) {
  if (isKinematic) return;
  const float m = std::max(mass, kSmallestMass);
  switch (mode) {
    case ForceMode::Force:
      pendingAcceleration_ += force / m;
      break;
    case ForceMode::Acceleration:
      pendingAcceleration_ += force;
      break;
    case ForceMode::Impulse:
      velocity += force / m;
      break;
    case ForceMode::VelocityChange:
      velocity += force;
      break;
  }
  wakeUp();
}

void Rigidbody::addExplosionForce(float force, const glm::vec3& centre, float radius, float upwardsModifier,
                                  ForceMode mode) {
  const glm::vec3 at = worldCenterOfMass();
  const float distance = glm::length(at - centre);
  float strength = force;
  if (radius > 0) {
    if (distance > radius) return;
    // With force 100 and radius 10, a body 4 away gets 60; a dynamic one exactly at the radius
    // gets a push of zero, which still wakes it.
    strength *= 1 - distance / radius;
  }
  glm::vec3 dir = at - (centre - glm::vec3(0, upwardsModifier, 0));
  const float len = glm::length(dir);
  // A body sitting on the lowered point has no direction to normalise, so it goes straight up
  // instead of dividing by nearly zero.
  dir = len > 1e-6f ? dir / len : glm::vec3(0, 1, 0);
  addForce(dir * strength, mode);
}

void Rigidbody::sleep() {
  velocity = glm::vec3(0);
  angularVelocity = glm::vec3(0);
  pendingAcceleration_ = glm::vec3(0);
  sleepRequested_ = true;
  // Sleep and wake each cancel the other's request, so the later call wins.
  wakeRequested_ = false;
  sleeping_ = true;
}

void Rigidbody::wakeUp() {
  sleepRequested_ = false;
  if (sleeping_) wakeRequested_ = true;
  sleeping_ = false;
}

glm::vec3 Rigidbody::worldCenterOfMass() const {
  return transform().position() + transform().rotation() * centerOfMass_;
}

void Rigidbody::onEnable() {
  if (auto* physics = world().service<PhysicsWorld>()) physics->bodyChanged(*this);
}

void Rigidbody::onDisable() {
  if (auto* physics = world().service<PhysicsWorld>()) physics->bodyChanged(*this);
}

void Rigidbody::reflect(ClassBuilder<Rigidbody>& c) {
  c.field("mass", &Rigidbody::mass);
  c.field("drag", &Rigidbody::drag);
  c.field("angularDrag", &Rigidbody::angularDrag);
  c.field("useGravity", &Rigidbody::useGravity);
  c.field("isKinematic", &Rigidbody::isKinematic);
  c.field("freezeRotation", &Rigidbody::freezeRotation);
  c.field("velocity", &Rigidbody::velocity);
  c.field("angularVelocity", &Rigidbody::angularVelocity);
  c.property("isSleeping", [](Rigidbody& self) -> Value { return self.isSleeping(); });
  c.op("addForce", &Rigidbody::addForce);
  c.op("addExplosionForce", &Rigidbody::addExplosionForce);
  c.op("sleep", &Rigidbody::sleep);
  c.op("wakeUp", &Rigidbody::wakeUp);
}

}  // namespace gf
