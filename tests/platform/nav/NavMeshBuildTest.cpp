/*
 * Covers the making of navigation meshes and the queries on them, mostly without moving agents.
 * Malformed input goes straight to buildNavMeshData, while the other tests go through the service
 * and read its counters to tell builds from cache hits and failed searches from good ones. The
 * last two tests follow a mesh's arrival, by scene load or by a late build, through to the agents
 * that wait for it.
 */
#include "NavFixture.h"

#include "platform/nav/NavMeshBuilder.h"

#include <cmath>
#include <limits>

namespace {

using navtest::Geometry;
using navtest::NavWorld;

struct BadGeometry {
  const char* what;
  std::vector<glm::vec3> vertices;
  std::vector<int> indices;
  friend void PrintTo(const BadGeometry& g, std::ostream* os) { *os << g.what; }
};

class NavMeshBuilderRejects : public ::testing::TestWithParam<BadGeometry> {};

TEST_P(NavMeshBuilderRejects, WithAReason) {
  std::string error;
  // A rejected input must do both: return empty data and fill in the error text.
  const auto data = gf::buildNavMeshData(GetParam().vertices, GetParam().indices, {}, error);
  EXPECT_TRUE(data.empty());
  EXPECT_FALSE(error.empty());
}

const float kNaN = std::numeric_limits<float>::quiet_NaN();
// Three vertices allow indices 0 to 2, so 3 and -1 are both out of range; two indices do not make
// a whole triangle.
INSTANTIATE_TEST_SUITE_P(
    Malformed, NavMeshBuilderRejects,
    ::testing::Values(BadGeometry{"no triangles", {}, {}},
                      BadGeometry{"partial triangle", {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 1}},
                      BadGeometry{"index out of range", {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 1, 3}},
                      BadGeometry{"negative index", {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, -1, 2}},
                      BadGeometry{"not a number", {{0, 0, 0}, {kNaN, 0, 0}, {0, 0, 1}}, {0, 1, 2}},
                      // A 10 m high wall and nothing to stand on.
                      BadGeometry{"nothing walkable", {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}}, {0, 1, 2}}),
    [](const auto& info) {
      // Test names may not contain spaces, so "partial triangle" becomes "partial_triangle".
      std::string n = info.param.what;
      for (char& ch : n)
        if (ch == ' ') ch = '_';
      return n;
    });

TEST_F(NavWorld, PathGoesRoundTheWall) {
  buildMesh(navtest::floorWithWall());
  auto path = nav->findPath({0, 0, -5}, {0, 0, 5});
  ASSERT_TRUE(path);
  EXPECT_TRUE(path->complete);
  // Start and end alone make two corners; going round the wall needs at least one more between
  // them.
  ASSERT_GE(path->corners.size(), 3u);
  EXPECT_NEAR(path->corners.front().z, -5, 0.1f);
  EXPECT_NEAR(path->corners.back().z, 5, 0.1f);
  // Round one end of the wall (x beyond ±6, plus the clearance) and back.
  EXPECT_GT(path->length(), 2 * std::hypot(6.5f, 5.0f));
  for (const auto& c : path->corners) EXPECT_FALSE(navtest::insideWall(c)) << c.x << " " << c.z;
  EXPECT_EQ(nav->stats().pathRequests, 1);
}

TEST_F(NavWorld, PathToAnUnreachablePointEndsAtTheNearestReachableOne) {
  // Two floors 4 m apart with nothing joining them.
  Geometry g;
  g.box({-10, -0.2f, -10}, {-2, 0, 10}).box({2, -0.2f, -10}, {10, 0, 10});
  buildMesh(g);
  auto path = nav->findPath({-8, 0, 0}, {8, 0, 0});
  ASSERT_TRUE(path);
  EXPECT_FALSE(path->complete);
  // An unreachable goal still yields a path, marked incomplete, whose last corner stays on the
  // starting floor, which ends at x = -2.
  EXPECT_LT(path->corners.back().x, -2);
}

TEST_F(NavWorld, PointsFarOffTheMeshHaveNoPath) {
  buildMesh(navtest::floorWithWall());
  EXPECT_FALSE(nav->findPath({0, 0, -5}, {100, 0, 100}));
  EXPECT_FALSE(nav->samplePosition({0, 50, 0}, 1));
  auto onMesh = nav->samplePosition({3, 0.5f, -4}, 1);
  ASSERT_TRUE(onMesh);
  EXPECT_NEAR(onMesh->y, 0, 0.3f);
  // The failed path search counts, but the samplePosition miss above does not.
  EXPECT_EQ(nav->stats().failedRequests, 1);
}

TEST_F(NavWorld, AFailedBuildKeepsTheMeshInUse) {
  buildMesh(navtest::floorWithWall());
  // One vertex with two indices is not a whole triangle, so the build fails and the earlier mesh
  // must still answer queries.
  EXPECT_FALSE(nav->build({{0, 0, 0}}, {0, 0}));
  EXPECT_EQ(gf::Log::count("navigation mesh not built"), 1);
  ASSERT_TRUE(nav->hasMesh());
  EXPECT_TRUE(nav->findPath({0, 0, -5}, {0, 0, 5}));
}

TEST_F(NavWorld, IdenticalGeometryIsBuiltOnce) {
  const Geometry g = navtest::floorWithWall();
  buildMesh(g);
  buildMesh(g);
  EXPECT_EQ(nav->stats().meshBuilds, 1);
  EXPECT_EQ(nav->stats().meshCacheHits, 1);
  Geometry other = g;
  // One extra box changes the geometry, so the cached mesh no longer matches and a second real
  // build follows.
  other.box({8, 0, 8}, {9, 2, 9});
  buildMesh(other);
  EXPECT_EQ(nav->stats().meshBuilds, 2);
}

TEST_F(NavWorld, EachSceneTakesItsGeometryOnce) {
  int asked = 0;
  nav->setGeometrySource([&](std::vector<glm::vec3>& v, std::vector<int>& i) {
    ++asked;
    const Geometry g = navtest::floorWithWall();
    v = g.vertices;
    i = g.indices;
    return true;
  });
  world.registerScene("Play", 1, [](gf::World& w) {
    auto& z = w.createObject("Zombie");
    z.transform().setPosition({0, 0, -5});
    z.addComponent<gf::NavMeshAgent>();
  });
  ASSERT_TRUE(world.loadSceneNow("Play"));
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(nav->hasMesh());
  EXPECT_EQ(nav->placedAgentCount(), 1);
  run(0.5f);
  ASSERT_TRUE(world.loadSceneNow("Play"));
  // The source is asked again on the second load, but identical triangles come from the cache, so
  // the build count stays at 1.
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(nav->stats().meshBuilds, 1);
  EXPECT_EQ(nav->stats().meshCacheHits, 1);
  // Still one: the first load's agent has left the crowd and the new one has taken its place.
  EXPECT_EQ(nav->placedAgentCount(), 1);
}

TEST_F(NavWorld, ASceneWithoutGeometryLeavesAgentsWaiting) {
  nav->setGeometrySource([](std::vector<glm::vec3>&, std::vector<int>&) { return false; });
  auto& agent = spawnAgent("Zombie", {0, 0, -5});
  EXPECT_FALSE(nav->hasMesh());
  // Returns false as there is no mesh, yet the goal is remembered and used once a mesh is built
  // below.
  EXPECT_FALSE(agent.setDestination({0, 0, 5}));
  EXPECT_FALSE(agent.pathPending());
  run(0.5f);
  EXPECT_EQ(agent.transform().position(), glm::vec3(0, 0, -5));
  // A mesh arriving later takes the waiting agent on, destination and all.
  buildMesh(navtest::floorWithWall());
  EXPECT_TRUE(agent.isOnNavMesh());
  EXPECT_TRUE(agent.hasPath());
}

}  // namespace
