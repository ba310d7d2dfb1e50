#pragma once

#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshService.h"

#include <gtest/gtest.h>

#include <vector>

namespace navtest {

// Triangles of a level: an axis-aligned box per call, all twelve faces.
struct Geometry {
  std::vector<glm::vec3> vertices;
  std::vector<int> indices;

  Geometry& box(const glm::vec3& lo, const glm::vec3& hi) {
    const int base = static_cast<int>(vertices.size());
    for (int i = 0; i < 8; ++i)
      vertices.emplace_back(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z);
    static const int faces[12][3] = {{0, 4, 6}, {0, 6, 2}, {1, 3, 7}, {1, 7, 5}, {0, 1, 5}, {0, 5, 4},
                                     {2, 6, 7}, {2, 7, 3}, {0, 2, 3}, {0, 3, 1}, {4, 5, 7}, {4, 7, 6}};
    for (auto& f : faces)
      for (int k : f) indices.push_back(base + k);
    return *this;
  }
  // A 0.2 m thick slab whose top is at y = 0.
  Geometry& floor(float halfSize) { return box({-halfSize, -0.2f, -halfSize}, {halfSize, 0, halfSize}); }
};

// A 30 m square floor with a 12 m wall across the middle (x in [-6, 6],
// z in [-0.5, 0.5]): walking from z = -5 to z = 5 means going round it.
inline Geometry floorWithWall() {
  Geometry g;
  g.floor(15).box({-6, 0, -0.5f}, {6, 2, 0.5f});
  return g;
}

inline bool insideWall(const glm::vec3& p) {
  return p.x > -6 && p.x < 6 && p.z > -0.5f && p.z < 0.5f;
}

class NavWorld : public ::testing::Test {
 protected:
  static constexpr float kDt = 1.0f / 60.0f;

  void SetUp() override {
    gf::Log::setEcho(false);
    gf::Log::clear();
    nav = &world.addService<gf::NavMeshService>();
  }

  void buildMesh(const Geometry& g) { ASSERT_TRUE(nav->build(g.vertices, g.indices)); }

  gf::NavMeshAgent& spawnAgent(const std::string& name, const glm::vec3& at) {
    auto& g = world.createObject(name);
    g.transform().setPosition(at);
    return *g.addComponent<gf::NavMeshAgent>();
  }

  void run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kDt + 0.5f); ++i) world.step(kDt);
  }

  // Steps until `done` holds or `seconds` pass; true when it held.
  template <class Pred>
  bool runUntil(float seconds, Pred done) {
    for (int i = 0; i < static_cast<int>(seconds / kDt); ++i) {
      world.step(kDt);
      if (done()) return true;
    }
    return false;
  }

  gf::World world;
  gf::NavMeshService* nav = nullptr;
};

}  // namespace navtest
