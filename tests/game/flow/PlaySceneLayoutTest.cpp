/*
 * Loads the gameplay scene and checks on a navigation mesh built from it that enemies can walk
 * from their spawn points to the player's start, once for each of two terrains. A test shows one
 * terrain, rebuilds the mesh from the static triangles and then goes through the start points,
 * asking for a path from each point of the matching spawn group.
 */
#include "content/play/PlayLayout.h"
#include "content/play/PlayScene.h"

#include "FlowWorld.h"
#include "platform/nav/NavMeshService.h"
#include "platform/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <cmath>
#include <set>

namespace {

namespace play = gf::content::play;

struct PlayLayout : ::testing::Test {
  FlowWorld fw;
  gf::World& w = fw.world();
  gf::PhysicsWorld& physics = w.addService<gf::PhysicsWorld>();
  gf::NavMeshService& nav = w.addService<gf::NavMeshService>();

  void SetUp() override {
    w.registerScene("Play", 1, gf::content::buildPlayScene);
    w.loadSceneNow("Play");
  }
  void show(const char* terrain, const char* other) {
    w.findAny(terrain)->setActive(true);
    w.findAny(other)->setActive(false);
    // The terrain switch has to reach the physics world before the triangles are collected, or the
    // mesh would not match the terrain shown.
    physics.syncTransforms();
    std::vector<glm::vec3> v;
    std::vector<int> i;
    physics.collectStaticTriangles(v, i);
    ASSERT_TRUE(nav.build(v, i));
  }
  // Every spawn point of every group reaches its start point on foot, and the
  // four come from four different sides.
  void expectEveryGroupReachesItsStart(const char* terrain) {
    for (int n = 0; n < play::kStartPointCount; ++n) {
      const glm::vec3 start = play::startPoint(n);
      std::set<std::pair<int, int>> sides;
      for (const play::SpawnPoint& sp : play::spawnGroup(n)) {
        auto path = nav.findPath(sp.position, start);
        ASSERT_TRUE(path && path->complete) << terrain << ": group " << n << " point at " << sp.position.x
                                            << "," << sp.position.z << " has no way to its start point";
        EXPECT_LT(glm::distance(path->corners.back(), start), 0.5f) << terrain << ": group " << n;
        EXPECT_LT(path->length(), 1.5f * play::kSpawnDistance) << terrain << ": group " << n << " detours";
        const glm::vec3 d = glm::normalize(sp.position - start);
        // Rounding the unit direction leaves -1, 0 or 1 per axis: a point straight along +x gives
        // {1, 0}, a diagonal one {1, 1}. Two points on the same side collapse into one entry of
        // the set.
        sides.insert({static_cast<int>(std::round(d.x)), static_cast<int>(std::round(d.z))});
      }
      EXPECT_EQ(sides.size(), 4u) << "group " << n;
    }
  }
};

TEST_F(PlayLayout, TownKeepsEveryStartAndSpawnGroupOnOpenStreets) {
  show("Tarrain_obj1", "Tarrain_obj2");
  expectEveryGroupReachesItsStart("town");
}

TEST_F(PlayLayout, FarmKeepsEveryStartAndSpawnGroupOnOpenStreets) {
  show("Tarrain_obj2", "Tarrain_obj1");
  expectEveryGroupReachesItsStart("farm");
}

}  // namespace
