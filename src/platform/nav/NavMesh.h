#pragma once

#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace gf {

// A path over the mesh: the corner points to walk through, from the start to
// the end (both included). `complete` is false when the destination could
// not be reached and the path ends at the nearest reachable point instead.
struct NavPath {
  std::vector<glm::vec3> corners;
  bool complete = false;
  float length() const;
};

// A loaded navigation mesh and the queries on it. Library types stay in the
// implementation; the crowd reaches them through NavMeshDetour.h.
class NavMesh {
 public:
  // Loads a tile made by buildNavMeshData; null when the data is not one.
  static std::unique_ptr<NavMesh> load(const std::vector<uint8_t>& data);
  ~NavMesh();
  NavMesh(const NavMesh&) = delete;
  NavMesh& operator=(const NavMesh&) = delete;

  // The nearest point of the mesh within `maxDistance` (horizontally; twice
  // that vertically) of `point`.
  std::optional<glm::vec3> samplePosition(const glm::vec3& point, float maxDistance = 2.0f) const;
  // Straight-cornered path between two points near the mesh; nullopt when
  // either end is off the mesh.
  std::optional<NavPath> findPath(const glm::vec3& from, const glm::vec3& to) const;
  int polygonCount() const;
  glm::vec3 boundsMin() const;
  glm::vec3 boundsMax() const;

  struct Impl;
  Impl& impl() const { return *impl_; }

 private:
  explicit NavMesh(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace gf
