/*
 * Checks triangle data before use and describes the first problem found, or returns an empty
 * string.
 */
#include "platform/physics/CollisionMesh.h"

#include <fmt/format.h>

#include <cmath>

namespace gf {

std::string CollisionMesh::problem() const {
  if (indices.empty()) return "it has no triangles";
  if (indices.size() % 3 != 0)
    return fmt::format("{} indices is not a whole number of triangles", indices.size());
  // With 3 vertices the valid indices are 0 to 2. The sign is tested before the cast to an
  // unsigned type.
  for (size_t i = 0; i < indices.size(); ++i)
    if (indices[i] < 0 || static_cast<size_t>(indices[i]) >= vertices.size())
      return fmt::format("index {} ({}) is outside the {} vertices", i, indices[i], vertices.size());
  for (const auto& v : vertices)
    if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z))
      return "a vertex is not a finite number";
  return {};
}

}  // namespace gf
