#pragma once

#include "platform/physics/Collider.h"
#include "platform/physics/CollisionMesh.h"

#include <memory>

namespace gf {

// Arbitrary triangles. Mesh colliders never join a dynamic body's shape: on a
// rigid body they move with their Transform like kinematic geometry.
class MeshCollider : public Collider {
  GF_COMPONENT(MeshCollider, Collider)
 public:
  std::shared_ptr<CollisionMesh> mesh;

  ColliderShape shape() const override { return ColliderShape::Mesh; }
  static void reflect(ClassBuilder<MeshCollider>& c);
};

}  // namespace gf
