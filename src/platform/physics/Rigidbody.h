#pragma once

#include "platform/core/Component.h"
#include "platform/physics/ForceMode.h"

#include <glm/vec3.hpp>

namespace gf {

// A body moved by the physics world. Its shape is the union of the solid
// colliders on its object and on children without a nearer body of their
// own; its centre of mass is the centre of its collider when it has one, the
// object's origin when it has several. A kinematic body follows
// its Transform and pushes dynamic bodies; a dynamic one is simulated and
// written back to its Transform after every step. Moving a dynamic body's
// Transform in code teleports it.
//
// Forces and velocity edits land in this component and reach the simulation
// at the next physics step, so a body works the same with or without a
// physics world (templates, unit tests).
class Rigidbody : public Component {
  GF_COMPONENT(Rigidbody, Component)
 public:
  Rigidbody() { receivesUpdates_ = false; }

  float mass = 1;
  float drag = 0;  // per second: velocity *= 1 / (1 + drag * dt) each step
  float angularDrag = 0.05f;
  bool useGravity = true;
  bool isKinematic = false;
  bool freezeRotation = false;  // the simulation never turns the body
  // On a kinematic body both report how fast its Transform carried it over
  // the last step; setting them has no effect there.
  glm::vec3 velocity{0};
  glm::vec3 angularVelocity{0};  // radians per second, world axes

  void addForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
  // A push away from `centre` that falls linearly from `force` at the centre
  // to nothing at `radius` (a radius of 0 or less means no fall-off). The
  // direction is taken from a point `upwardsModifier` metres below the centre,
  // which tilts the push upwards. Bodies beyond the radius are not touched.
  void addExplosionForce(float force, const glm::vec3& centre, float radius, float upwardsModifier = 0,
                         ForceMode mode = ForceMode::Force);
  // Puts the body to rest: no velocity, and no simulation until a force, a
  // velocity edit, a teleport or a collision wakes it.
  void sleep();
  void wakeUp();
  bool isSleeping() const { return sleeping_; }

  // The point explosions measure from.
  glm::vec3 worldCenterOfMass() const;
  // Acceleration queued for the next step by Force and Acceleration pushes.
  const glm::vec3& pendingAcceleration() const { return pendingAcceleration_; }

  void onEnable() override;
  void onDisable() override;

  static void reflect(ClassBuilder<Rigidbody>& c);

 private:
  friend class PhysicsWorld;
  int slot_ = -1;
  glm::vec3 pendingAcceleration_{0};
  glm::vec3 centerOfMass_{0};  // in the object's frame, set by the physics world
  bool sleeping_ = false;
  bool sleepRequested_ = false;
  bool wakeRequested_ = false;
};

}  // namespace gf
