#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <vector>

namespace gf::content::play {

// Where the player starts and where zombies come from. The nine start points
// sit on a 3 x 3 grid of street crossings; both terrain variants keep these
// streets clear, so every start point and its spawn group is usable with
// either variant.
constexpr int kStartPointCount = 9;
constexpr float kGridSpacing = 40;    // metres between neighbouring crossings
constexpr float kSpawnDistance = 16;  // zombies appear this far from the player
constexpr float kStreetHalfWidth = 4;
constexpr float kArenaHalfSize = 62;  // inside of the boundary walls

glm::vec3 startPoint(int number);
// Faces the middle of the map (the centre point faces +Z).
glm::quat startRotation(int number);

struct SpawnPoint {
  glm::vec3 position;
  glm::quat rotation;  // facing the start point
};
// Four spawn points around the start point, one on each side, on the
// streets leading to it.
std::vector<SpawnPoint> spawnGroup(int number);

}  // namespace gf::content::play
