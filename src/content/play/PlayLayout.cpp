/*
 * Derives start points and their surrounding spawn points purely from a start number, which must
 * be 0 to 8 to stay on the grid.
 */
#include "content/play/PlayLayout.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace gf::content::play {
namespace {
// Rotation about +Y that turns forward (+Z) towards `dir` (XZ only).
glm::quat facing(glm::vec3 dir) {
  dir.y = 0;
  // A vector with no XZ length cannot be normalized, so it yields the identity rotation, which
  // faces +Z.
  if (glm::length(dir) < 1e-4f) return glm::quat(1, 0, 0, 0);
  dir = glm::normalize(dir);
  return glm::angleAxis(std::atan2(dir.x, dir.z), glm::vec3(0, 1, 0));
}
}  // namespace

glm::vec3 startPoint(int number) {
  // Number 5 gives column 1 and row 0, hence (40, 0, 0).
  const int column = number % 3 - 1;
  const int row = number / 3 - 1;
  return {column * kGridSpacing, 0, row * kGridSpacing};
}

glm::quat startRotation(int number) {
  const glm::vec3 p = startPoint(number);
  return number == 4 ? glm::quat(1, 0, 0, 0) : facing(-p);
}

std::vector<SpawnPoint> spawnGroup(int number) {
  const glm::vec3 centre = startPoint(number);
  const glm::vec3 offsets[] = {
      {kSpawnDistance, 0, 0}, {-kSpawnDistance, 0, 0}, {0, 0, kSpawnDistance}, {0, 0, -kSpawnDistance}};
  std::vector<SpawnPoint> out;
  for (const glm::vec3& o : offsets) out.push_back({centre + o, facing(-o)});
  return out;
}

}  // namespace gf::content::play
