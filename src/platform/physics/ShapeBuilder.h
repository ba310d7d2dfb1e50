#pragma once

// Private to the physics library: Bullet shapes built from collider
// components, and the data that says when one must be rebuilt.

#include "platform/physics/Collider.h"

#include <btBulletDynamicsCommon.h>
#include <glm/vec3.hpp>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace gf {
class CollisionMesh;
}

namespace gf::physics {

// What a shape is built from, apart from a height field's samples (which
// are compared in place to save copying them every step).
struct ShapeKey {
  ColliderShape kind = ColliderShape::Box;
  std::array<float, 7> numbers{};  // dimensions and the world scale
  const void* data = nullptr;      // mesh asset identity
  size_t dataSize = 0;
  bool operator==(const ShapeKey&) const = default;
};

ShapeKey shapeKeyOf(const Collider& c, const glm::vec3& worldScale);
// Whether shapeKeyOf(c, worldScale) would equal `key`, for a key made from
// `c` itself: its kind is c's, so the check reads c's own numbers without
// asking c its kind or building a key (every collider, every catch-up).
bool keyStillHolds(const Collider& c, const glm::vec3& worldScale, const ShapeKey& key);

// A Bullet shape and what it points into. `offset` places the shape within
// the collider's frame (the height field is centred on its bounds).
struct BuiltShape {
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btTriangleIndexVertexArray> meshData;
  std::shared_ptr<CollisionMesh> mesh;
  std::vector<float> heightData;
  btTransform offset = btTransform::getIdentity();
};

// False (with the reason) when the collider's data cannot make a shape.
bool buildShape(const Collider& c, const glm::vec3& worldScale, BuiltShape& out, std::string& error);

// The shape's triangles, placed by `frame` (the collider's frame in world
// space), appended to the arrays.
void appendTriangles(const BuiltShape& built, const btTransform& frame, std::vector<glm::vec3>& vertices,
                     std::vector<int>& indices);

}  // namespace gf::physics
