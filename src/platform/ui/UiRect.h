#pragma once

#include <glm/vec2.hpp>

namespace gf {

// An axis-aligned rectangle, y up.
struct UiRect {
  glm::vec2 min{0};
  glm::vec2 max{0};

  glm::vec2 size() const { return max - min; }
  glm::vec2 centre() const { return (min + max) * 0.5f; }
  // Closed on the low edges, open on the high ones, so neighbours never both hit.
  bool contains(glm::vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x < max.x && p.y < max.y; }
  bool empty() const { return !(max.x > min.x && max.y > min.y); }
  friend bool operator==(const UiRect&, const UiRect&) = default;
};

}  // namespace gf
