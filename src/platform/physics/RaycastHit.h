#pragma once

#include <glm/vec3.hpp>

namespace gf {

class Collider;
class GameObject;
class Rigidbody;

// Result of PhysicsWorld::raycast. Pointers are valid for the current call
// chain only (hold a Ref across frames).
struct RaycastHit {
  Collider* collider = nullptr;
  GameObject* gameObject = nullptr;
  Rigidbody* rigidbody = nullptr;
  glm::vec3 point{0};
  glm::vec3 normal{0};
  float distance = 0;
};

// Layer masks: bit n selects GameObject::layer n.
constexpr int kAllLayers = -1;

}  // namespace gf
