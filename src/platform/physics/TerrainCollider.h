#pragma once

#include "platform/physics/Collider.h"

#include <vector>

namespace gf {

// A height field whose corner sits at the object's origin and which spans
// size.x along +X and size.z along +Z. `heights` holds resolution × resolution
// samples in 0..1 (row by row, X fastest), scaled by size.y.
class TerrainCollider : public Collider {
  GF_COMPONENT(TerrainCollider, Collider)
 public:
  std::vector<float> heights;
  int resolution = 0;
  glm::vec3 size{100, 10, 100};

  ColliderShape shape() const override { return ColliderShape::Terrain; }
  static void reflect(ClassBuilder<TerrainCollider>& c);
};

}  // namespace gf
