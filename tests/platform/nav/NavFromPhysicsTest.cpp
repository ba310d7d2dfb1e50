/*
 * Checks that loading a scene gives the navigation service a mesh made from the colliders in it,
 * with no explicit build call. The physics and navigation services are added first, then the scene
 * is loaded, and its agent is sent round the wall and watched at each step.
 */
#include "NavFixture.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"

#include <glm/geometric.hpp>

namespace {

// The level's own colliders are what the mesh is made of: a floor, the
// same wall as the other tests, and a trigger volume that must not block.
void buildLevel(gf::World& w) {
  auto box = [&](const char* name, const glm::vec3& centre, const glm::vec3& size, bool trigger) {
    auto& g = w.createObject(name);
    g.transform().setPosition(centre);
    auto* c = g.addComponent<gf::BoxCollider>();
    c->size = size;
    c->isTrigger = trigger;
  };
  box("Ground", {0, -0.1f, 0}, {30, 0.2f, 30}, false);
  box("Wall", {0, 1, 0}, {12, 2, 1}, false);
  // Spans z from -13 to -3 and so encloses the agent's start at z = -5; treated as solid, it would
  // block the ground there.
  box("Sight", {0, 1, -8}, {10, 2, 10}, true);
  auto& z = w.createObject("Zombie");
  z.transform().setPosition({0, 0, -5});
  z.addComponent<gf::NavMeshAgent>();
}

TEST(NavFromPhysics, TheSceneMeshComesFromStaticColliders) {
  gf::Log::setEcho(false);
  gf::World world;
  world.addService<gf::PhysicsWorld>();
  auto& nav = world.addService<gf::NavMeshService>();
  world.registerScene("Play", 1, buildLevel);
  ASSERT_TRUE(world.loadSceneNow("Play"));
  ASSERT_TRUE(nav.hasMesh());

  auto* agent = world.findObjectOfType<gf::NavMeshAgent>();
  ASSERT_TRUE(agent && agent->isOnNavMesh());
  ASSERT_TRUE(agent->setDestination({0, 0, 5}));
  // The straight line is 10 m, while the bound is 2 * 8.2 = 16.4 m, so a path through the wall
  // fails.
  EXPECT_GT(agent->remainingDistance(), 2 * std::hypot(6.5f, 5.0f));
  for (int i = 0; i < 20 * 60; ++i) {
    world.step(1.0f / 60);
    EXPECT_FALSE(navtest::insideWall(agent->transform().position()));
  }
  const glm::vec3 p = agent->transform().position();
  EXPECT_LT(glm::distance(glm::vec2(p.x, p.z), glm::vec2(0, 5)), 0.2f);
}

}  // namespace
