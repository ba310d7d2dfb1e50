#pragma once

#include <glm/vec3.hpp>

#include <vector>

namespace gf {

class Collider;
class GameObject;
class Rigidbody;

// One point where two colliders touch. The normal points from the other
// collider towards this one.
struct ContactPoint {
  glm::vec3 point{0};
  glm::vec3 normal{0, 1, 0};
  float separation = 0;  // negative while penetrating
};

// What Component::onCollisionEnter receives: the collider that was hit, seen
// from the receiver. The pointers are valid during the callback only; keep a
// Ref to hold on to anything longer.
struct Collision {
  Collider* thisCollider = nullptr;
  Collider* collider = nullptr;    // the other collider
  Rigidbody* rigidbody = nullptr;  // the body the other collider belongs to, if any
  GameObject* gameObject = nullptr;
  glm::vec3 relativeVelocity{0};  // the other's velocity minus ours at first contact
  std::vector<ContactPoint> contacts;
};

}  // namespace gf
