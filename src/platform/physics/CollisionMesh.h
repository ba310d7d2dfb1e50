#pragma once

#include "platform/core/Asset.h"

#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace gf {

// Triangles for a MeshCollider, in the object's local space. Shared between a
// template and its clones; treat it as read-only once a collider uses it.
class CollisionMesh : public Asset {
 public:
  using Asset::Asset;
  std::vector<glm::vec3> vertices;
  std::vector<int> indices;  // three per triangle

  // Empty when usable; otherwise what is wrong with the data.
  std::string problem() const;
};

}  // namespace gf
