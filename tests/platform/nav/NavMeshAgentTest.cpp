/*
 * Runs agents on small built meshes and checks how they walk, stop, turn, avoid each other and
 * survive changes made under way. A test spawns agents, gives them destinations, steps the world
 * at 60 steps a second, and then compares positions, path state, log lines and the service's
 * counters. The counters tell a new path search from a cheaper target move, which positions alone
 * cannot show. Two parameterised suites run one scenario over several ways of halting or removing
 * an agent, and the last test does without the navigation service.
 */
#include "NavFixture.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <cmath>
#include <functional>

namespace {

using navtest::NavWorld;

class NavAgent : public NavWorld {
 protected:
  // The base SetUp must run first, because it registers the service that buildMesh uses through
  // nav.
  void SetUp() override {
    NavWorld::SetUp();
    buildMesh(navtest::floorWithWall());
  }
  // Height is left out, so a small offset between the object and the mesh surface does not count
  // as distance.
  static float flatDistance(const glm::vec3& a, const glm::vec3& b) {
    return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
  }
};

TEST_F(NavAgent, ReachesADestinationRoundTheWall) {
  auto& agent = spawnAgent("Zombie", {0, 0, -5});
  const glm::vec3 goal(0, 0, 5);
  ASSERT_TRUE(agent.setDestination(goal));
  EXPECT_FALSE(agent.pathPending());
  EXPECT_TRUE(agent.hasPath());
  // Measured along the path, not straight through the wall.
  const float start = agent.remainingDistance();
  EXPECT_GT(start, 2 * std::hypot(6.5f, 5.0f));

  float last = start;
  int shrinking = 0, samples = 0;
  const bool arrived = runUntil(20, [&] {
    const glm::vec3 p = agent.transform().position();
    EXPECT_FALSE(navtest::insideWall(p)) << p.x << " " << p.z;
    // One sample each 30 frames, half a second of walking, leaves enough progress between readings
    // for the distance to shrink clearly.
    if (world.time().frameCount % 30 == 0) {
      const float now = agent.remainingDistance();
      ++samples;
      if (now < last) ++shrinking;
      last = now;
    }
    // Being near is not enough: the agent must also have almost stopped, so one that runs through
    // the goal does not count as arrived.
    return flatDistance(p, goal) < 0.2f && glm::length(agent.velocity()) < 0.05f;
  });
  ASSERT_TRUE(arrived);
  EXPECT_EQ(shrinking, samples);
  EXPECT_LT(agent.remainingDistance(), 0.2f);
  // On the floor itself, not on the voxel layer above it.
  EXPECT_NEAR(agent.transform().position().y, 0, 0.02f);
  // A walk of about 17 m at 3.5 m/s.
  EXPECT_GT(world.time().time, 4.5);
}

// A way to halt an agent, paired with the way to undo it; the name becomes part of the test's name
// and is what a failure prints.
struct StopCase {
  const char* name;
  std::function<void(gf::NavMeshAgent&)> stop, resume;
  friend void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }
};

class NavAgentStops : public NavAgent, public ::testing::WithParamInterface<StopCase> {};

TEST_P(NavAgentStops, HoldsStillAndCarriesOnAlongItsPath) {
  auto& agent = spawnAgent("Zombie", {0, 0, -5});
  const glm::vec3 goal(0, 0, 5);
  ASSERT_TRUE(agent.setDestination(goal));
  run(1);
  GetParam().stop(agent);
  run(1);  // braking at 8 m/s² from 3.5 m/s takes under half a second
  const glm::vec3 held = agent.transform().position();
  run(1);
  EXPECT_LT(glm::distance(agent.transform().position(), held), 1e-3f);
  EXPECT_LT(glm::length(agent.velocity()), 1e-3f);
  EXPECT_TRUE(agent.hasPath());
  // Taken while the agent stands, so that an unchanged count at the end proves it resumed on the
  // path it had, without a new search.
  const long requests = nav->stats().pathRequests;
  GetParam().resume(agent);
  EXPECT_TRUE(runUntil(20, [&] { return flatDistance(agent.transform().position(), goal) < 0.2f; }));
  EXPECT_EQ(nav->stats().pathRequests, requests);
}

// Both ways must behave alike. The zero-speed case has to put back 3.5 itself, since setting the
// speed overwrites the earlier value.
INSTANTIATE_TEST_SUITE_P(Ways, NavAgentStops,
                         ::testing::Values(StopCase{"isStopped", [](auto& a) { a.isStopped = true; },
                                                    [](auto& a) { a.isStopped = false; }},
                                           StopCase{"zeroSpeed", [](auto& a) { a.speed = 0; },
                                                    [](auto& a) { a.speed = 3.5f; }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NavAgent, StopsShortByTheStoppingDistance) {
  auto& agent = spawnAgent("Zombie", {-10, 0, -10});
  agent.stoppingDistance = 2;
  const glm::vec3 goal(-10, 0, 0);
  ASSERT_TRUE(agent.setDestination(goal));
  // The walk is 8 m of the 10, about 2.3 s at 3.5 m/s plus speeding up and braking, so six seconds
  // leave it well at rest.
  run(6);
  const float left = flatDistance(agent.transform().position(), goal);
  EXPECT_GT(left, 1.5f);
  EXPECT_LT(left, 2.2f);
  EXPECT_LT(glm::length(agent.velocity()), 0.05f);
}

TEST_F(NavAgent, TurnsTowardsItsMotionAtTheTurningSpeed) {
  auto& agent = spawnAgent("Zombie", {-10, 0, -10});
  agent.angularSpeed = 90;
  // Facing -Z and sent along +X: the quarter turn takes a second at 90°/s.
  agent.transform().setForward({0, 0, -1});
  ASSERT_TRUE(agent.setDestination({10, 0, -10}));
  // Yaw is atan2(x, z), so facing -Z is 180 degrees and +X is 90.
  float lastYaw = 180;
  for (int i = 0; i < 30; ++i) {
    world.step(kDt);
    const glm::vec3 f = agent.transform().forward();
    const float yaw = glm::degrees(std::atan2(f.x, f.z));
    // The remainder wraps the difference into -180 to 180: going from 180 to -178.5 counts as 1.5
    // degrees, not 358.5.
    const float turned = std::abs(std::remainder(yaw - lastYaw, 360.0f));
    // At 90 degrees a second one step may turn 1.5 degrees; the extra 0.01 absorbs rounding.
    EXPECT_LE(turned, 90 * kDt + 0.01f);
    lastYaw = yaw;
  }
  // With the half second above this makes 2.5 s, enough to finish the turn while the 20 m walk is
  // still going on, so the heading is that of a moving agent.
  run(2);
  const glm::vec3 f = agent.transform().forward();
  EXPECT_NEAR(f.x, 1, 0.02f);
  EXPECT_NEAR(f.y, 0, 1e-4f);
}

TEST_F(NavAgent, TwoAgentsPassingHeadOnDoNotOverlap) {
  auto& a = spawnAgent("A", {-8, 0, -8});
  auto& b = spawnAgent("B", {8, 0, -8});
  ASSERT_TRUE(a.setDestination({8, 0, -8}));
  ASSERT_TRUE(b.setDestination({-8, 0, -8}));
  float closest = 100;
  // The 16 m crossing takes about 4.6 s at full speed; eight seconds leave time to swerve and
  // settle. The gap is measured after each step because the closest moment is brief.
  for (int i = 0; i < 8 * 60; ++i) {
    world.step(kDt);
    closest = std::min(closest, flatDistance(a.transform().position(), b.transform().position()));
  }
  // Radii of 0.5 each; the crowd's collision handling allows a little give.
  EXPECT_GT(closest, 0.9f);
  EXPECT_LT(flatDistance(a.transform().position(), {8, 0, -8}), 0.5f);
  EXPECT_LT(flatDistance(b.transform().position(), {-8, 0, -8}), 0.5f);
}

TEST_F(NavAgent, AgentsSentToOnePointCrowdRoundItWithoutOverlapping) {
  std::vector<gf::NavMeshAgent*> agents;
  for (int i = 0; i < 6; ++i) agents.push_back(&spawnAgent("Z" + std::to_string(i), {-10.f + 2 * i, 0, -10}));
  for (auto* a : agents) ASSERT_TRUE(a->setDestination({0, 0, 8}));
  run(15);
  for (size_t i = 0; i < agents.size(); ++i) {
    // Six bodies cannot share one point, so each need only end within 4 m of it, while the pairs
    // below must stay about two radii apart.
    EXPECT_LT(flatDistance(agents[i]->transform().position(), {0, 0, 8}), 4.0f);
    for (size_t j = i + 1; j < agents.size(); ++j)
      EXPECT_GT(flatDistance(agents[i]->transform().position(), agents[j]->transform().position()), 0.9f);
  }
}

TEST_F(NavAgent, ACrowdLargerThanPlannedMakesRoomAndKeepsEveryPath) {
  std::vector<gf::NavMeshAgent*> agents;
  for (int i = 0; i < 300; ++i) {
    // Integer division makes rows of 28, 1 m apart in x and 0.9 m in z. Agent 299 lands in row 10,
    // column 19, at x = 5 and z = -5, so the whole block stays on the floor and short of the wall.
    auto& a = spawnAgent("Z" + std::to_string(i), {-14.f + (i % 28), 0, -14.f + (i / 28) * 0.9f});
    ASSERT_TRUE(a.setDestination({0, 0, 8})) << i;
    agents.push_back(&a);
  }
  EXPECT_EQ(nav->placedAgentCount(), 300);
  auto totalLeft = [&] {
    float sum = 0;
    for (auto* a : agents) sum += a->remainingDistance();
    return sum;
  };
  // Checked after the last agent is added, so a path lost while the crowd grew would show here.
  for (auto* a : agents) EXPECT_TRUE(a->hasPath());
  const float before = totalLeft();
  run(2);
  // Packed this tight some jostle in place, but the crowd as a whole walks.
  EXPECT_LT(totalLeft(), before - 300 * 2.0f);
}

// A way to take an agent out of the crowd, and whether its object is expected to exist afterwards.
struct RemovalCase {
  const char* name;
  std::function<void(gf::World&, gf::NavMeshAgent&)> remove;
  bool objectSurvives;
  friend void PrintTo(const RemovalCase& c, std::ostream* os) { *os << c.name; }
};

class NavAgentRemoved : public NavAgent, public ::testing::WithParamInterface<RemovalCase> {};

TEST_P(NavAgentRemoved, MidRunStopsTheObject) {
  auto& agent = spawnAgent("Zombie", {0, 0, -5});
  auto& other = spawnAgent("Other", {-10, 0, -10});
  ASSERT_TRUE(agent.setDestination({0, 0, 5}));
  ASSERT_TRUE(other.setDestination({-10, 0, 10}));
  // Held as an ObjRef because the agent reference must not be used once its object is destroyed;
  // the ref tests false by then.
  gf::ObjRef object(&agent.gameObject());
  run(1);
  GetParam().remove(world, agent);
  // One step passes before the counts are read; after it just the second agent may remain in them.
  world.step(kDt);
  EXPECT_EQ(nav->agentCount(), 1);
  EXPECT_EQ(nav->placedAgentCount(), 1);
  if (GetParam().objectSurvives) {
    ASSERT_TRUE(object);
    const glm::vec3 at = object->transform().position();
    run(1);
    // Exact equality is meant: without its agent the object must not drift by any leftover
    // velocity.
    EXPECT_EQ(object->transform().position(), at);
  } else {
    EXPECT_FALSE(object);
    run(1);
  }
  // The rest of the crowd walks on.
  EXPECT_TRUE(runUntil(10, [&] { return flatDistance(other.transform().position(), {-10, 0, 10}) < 0.3f; }));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, NavAgentRemoved,
    ::testing::Values(
        RemovalCase{"destroyComponent", [](gf::World& w, auto& a) { w.destroy(&a); }, true},
        RemovalCase{"destroyObject", [](gf::World& w, auto& a) { w.destroy(&a.gameObject()); }, false},
        RemovalCase{"disable", [](gf::World&, auto& a) { a.setEnabled(false); }, true},
        RemovalCase{"deactivateObject", [](gf::World&, auto& a) { a.gameObject().setActive(false); }, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NavAgent, ReEnabledAgentStandsStillUntilGivenADestination) {
  auto& agent = spawnAgent("Zombie", {0, 0, -5});
  ASSERT_TRUE(agent.setDestination({0, 0, 5}));
  run(1);
  agent.setEnabled(false);
  agent.setEnabled(true);
  // Placement happens on enabling, with no step between, but the old path is gone and needs a new
  // setDestination.
  EXPECT_TRUE(agent.isOnNavMesh());
  EXPECT_FALSE(agent.hasPath());
  const glm::vec3 at = agent.transform().position();
  run(1);
  EXPECT_LT(glm::distance(agent.transform().position(), at), 1e-3f);
  EXPECT_TRUE(agent.setDestination({0, 0, 5}));
  EXPECT_TRUE(runUntil(20, [&] { return flatDistance(agent.transform().position(), {0, 0, 5}) < 0.2f; }));
}

TEST_F(NavAgent, ADestinationThatIsNotANumberIsRefusedAndThePathKept) {
  auto& agent = spawnAgent("Zombie", {0, 0, -5});
  ASSERT_TRUE(agent.setDestination({0, 0, 5}));
  EXPECT_FALSE(agent.setDestination({std::nanf(""), 0, 0}));
  EXPECT_EQ(gf::Log::count("not a number"), 1);
  // The refused call must not overwrite the stored goal, or the walk checked below would lose its
  // target.
  EXPECT_EQ(agent.destination(), glm::vec3(0, 0, 5));
  EXPECT_TRUE(runUntil(20, [&] { return flatDistance(agent.transform().position(), {0, 0, 5}) < 0.2f; }));
}

TEST_F(NavAgent, ADisabledAgentRefusesADestination) {
  auto& agent = spawnAgent("Zombie", {0, 0, -5});
  agent.setEnabled(false);
  EXPECT_FALSE(agent.setDestination({0, 0, 5}));
  EXPECT_EQ(gf::Log::count("cannot take a destination"), 1);
}

TEST_F(NavAgent, FollowingAMovingTargetSlidesThePathInsteadOfSearching) {
  auto& agent = spawnAgent("Zombie", {-10, 0, -10});
  glm::vec3 target(10, 0, -10);
  for (int i = 0; i < 120; ++i) {
    target.z += 0.05f;  // 3 m/s
    agent.setDestination(target);
    world.step(kDt);
  }
  // Of the 120 calls the first searches and the other 119 only shift the end of the path.
  EXPECT_EQ(nav->stats().pathRequests, 1);
  EXPECT_EQ(nav->stats().targetMoves, 119);
  // The target ends at z = -4, short of the wall, so the path is straight and its length must
  // match the flat distance.
  EXPECT_NEAR(agent.remainingDistance(), flatDistance(agent.transform().position(), target), 0.3f);
  // A jump too far for sliding is a new search.
  agent.setDestination({10, 0, 10});
  EXPECT_EQ(nav->stats().pathRequests, 2);
}

TEST_F(NavAgent, ADestinationAskedForAgainAfterARebuildIsLookedUpOnTheNewMesh) {
  // On both floors; the goal is on the first one only.
  auto& agent = spawnAgent("Zombie", {12, 0, 0});
  const glm::vec3 goal(0, 0, 10);
  ASSERT_TRUE(agent.setDestination(goal));
  navtest::Geometry movedAside;
  movedAside.box({10, -0.2f, -15}, {44, 0, 15});
  buildMesh(movedAside);
  ASSERT_TRUE(agent.isOnNavMesh());
  EXPECT_FALSE(agent.hasPath());
  // The same goal as before must not be taken as already handled: x = 0 lies outside the new
  // floor, which starts at x = 10.
  EXPECT_FALSE(agent.setDestination(goal));
  EXPECT_TRUE(agent.setDestination({30, 0, 10}));
}

TEST_F(NavAgent, AnObjectMovedByOtherCodeWalksOnFromWhereItStands) {
  auto& agent = spawnAgent("Zombie", {-10, 0, -10});
  ASSERT_TRUE(agent.setDestination({-10, 0, 10}));
  run(0.5f);
  agent.transform().setPosition({10, 0, 10});
  world.step(kDt);
  // One step at 3.5 m/s is about 0.06 m, so a result this close shows the agent was not pulled
  // back to its old place.
  EXPECT_LT(flatDistance(agent.transform().position(), {10, 0, 10}), 0.2f);
  // No new destination is given; the goal set before the move still holds.
  EXPECT_TRUE(runUntil(10, [&] { return flatDistance(agent.transform().position(), {-10, 0, 10}) < 0.2f; }));
}

TEST_F(NavAgent, AnAgentOffTheMeshSaysSoAndStaysPut) {
  auto& agent = spawnAgent("Zombie", {100, 0, 100});
  EXPECT_FALSE(agent.isOnNavMesh());
  EXPECT_EQ(gf::Log::count("is not on the navigation mesh"), 1);
  EXPECT_FALSE(agent.setDestination({0, 0, 5}));
  run(0.5f);
  EXPECT_EQ(agent.transform().position(), glm::vec3(100, 0, 100));
}

TEST_F(NavAgent, ScriptsSteerItThroughReflectedNames) {
  auto& agent = spawnAgent("Zombie", {0, 0, -5});
  const gf::TypeInfo& t = agent.type();
  for (const char* name : {"enabled", "speed", "angularSpeed", "isStopped", "destination",
                           "remainingDistance", "pathPending", "velocity", "stoppingDistance"})
    EXPECT_NE(t.findField(name), nullptr) << name;
  // Writing the field must act as setDestination does and produce a path, not merely store the
  // point.
  ASSERT_TRUE(t.findField("destination")->set(&agent, gf::Value{glm::vec3(0, 0, 5)}));
  EXPECT_TRUE(agent.hasPath());
  ASSERT_TRUE(t.findField("isStopped")->set(&agent, gf::Value{true}));
  EXPECT_TRUE(agent.isStopped);
}

// Uses a bare world, since the fixture would register the service. The call returns false yet the
// goal is kept, and the remaining distance falls back to the straight line: 3 and 4 give 5.
TEST(NavAgentWithoutService, KeepsItsSettingsAndStaysPut) {
  gf::World world;
  auto& g = world.createObject("Zombie");
  auto* agent = g.addComponent<gf::NavMeshAgent>();
  EXPECT_EQ(agent->destination(), glm::vec3(0));
  EXPECT_FALSE(agent->setDestination({3, 0, 4}));
  EXPECT_EQ(agent->destination(), glm::vec3(3, 0, 4));
  EXPECT_FLOAT_EQ(agent->remainingDistance(), 5);
  EXPECT_FALSE(agent->pathPending());
  world.step(1.0f / 60);
  EXPECT_EQ(g.transform().position(), glm::vec3(0));
}

}  // namespace
