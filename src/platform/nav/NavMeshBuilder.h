#pragma once

#include "platform/nav/NavBuildSettings.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace gf {

// Voxelises a triangle soup and turns the walkable surface into the binary
// tile that NavMesh loads. `indices` holds three vertex indices per triangle;
// triangles face up when their corners run clockwise seen from above
// (either winding is accepted: walkability is judged by the slope alone).
// Returns an empty vector and a reason in `error` when nothing walkable
// comes out or the input is malformed.
std::vector<uint8_t> buildNavMeshData(const std::vector<glm::vec3>& vertices, const std::vector<int>& indices,
                                      const NavBuildSettings& settings, std::string& error);

}  // namespace gf
