/*
 * Checks what happens when particles meet a box collider: both objects are told, the particle
 * ends, and with collision messages off it flies on. Each test builds a Scene, steps its world for
 * one second, then reads the hit logs, the live particles or the objects left in the world. The
 * jet fires from the origin along +Z at 10 units a second, so its first particles reach the wall
 * about halfway through that second.
 */
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/particles/ParticleService.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <vector>

namespace gf {
namespace {

// Remembers who its object was hit by (or what its particles hit).
class HitLog : public Component {
  GF_COMPONENT(HitLog, Component)
 public:
  std::vector<std::string> others;
  void onParticleCollision(GameObject& other) override { others.push_back(other.name); }
};

struct Scene {
  World world;
  ParticleSystem* jet = nullptr;
  HitLog* wallLog = nullptr;
  HitLog* jetLog = nullptr;

  // The wall is 1 thick, so its near face lies at wallZ - 0.5: 4.7 by default.
  explicit Scene(bool collide, float wallZ = 5.2f) {
    world.addService<PhysicsWorld>();
    world.addService<ParticleService>();
    GameObject& wall = world.createObject("Wall");
    wall.transform().setPosition({0, 0, wallZ});
    wall.addComponent<BoxCollider>()->size = {10, 10, 1};
    wallLog = wall.addComponent<HitLog>();

    GameObject& emitter = world.createObject("FireBreath");
    jet = emitter.addComponent<ParticleSystem>();
    jet->shapeAngle = 0;
    jet->startSpeed = 10;
    jet->startLifetime = 3;
    jet->sendCollisionMessages = collide;
    jetLog = emitter.addComponent<HitLog>();
  }
  void run(float seconds) {
    // Adding 0.5 rounds to the nearest step count, so a quotient just under a whole number does
    // not lose a step; 1 s gives 20 steps.
    for (int i = 0; i < int(seconds / 0.05f + 0.5f); ++i) world.step(0.05f);
  }
};

TEST(ParticleCollision, HitTellsBothObjectsAndEndsTheParticle) {
  Scene s(true);
  s.run(1.f);
  ASSERT_FALSE(s.wallLog->others.empty());
  EXPECT_EQ(s.wallLog->others.front(), "FireBreath");
  ASSERT_EQ(s.jetLog->others.size(), s.wallLog->others.size());
  EXPECT_EQ(s.jetLog->others.front(), "Wall");
  // A lifetime of 3 s outlasts the run, so a particle found beyond the face would have gone
  // through the wall.
  for (const Particle& p : s.jet->particles()) EXPECT_LT(p.position.z, 4.7f);
}

TEST(ParticleCollision, StepEndingExactlyOnAFaceIsAHit) {
  Scene s(true, 5.f);  // steps of 0.5 land on the face at z = 4.5
  s.run(1.f);
  EXPECT_FALSE(s.wallLog->others.empty());
}

TEST(ParticleCollision, WithoutCollisionMessagesParticlesPassThrough) {
  Scene s(false);
  s.run(1.f);
  EXPECT_TRUE(s.wallLog->others.empty());
  bool beyond = false;
  // The wall's far face is at 5.7, so z > 6 is clear of it.
  for (const Particle& p : s.jet->particles()) beyond = beyond || p.position.z > 6;
  EXPECT_TRUE(beyond);
}

// Breaks at the first particle that reaches it.
class Fragile : public Component {
  GF_COMPONENT(Fragile, Component)
 public:
  // Destroys its own object from inside the collision callback.
  void onParticleCollision(GameObject& other) override { world().destroy(&gameObject()); }
};

TEST(ParticleCollision, TargetDestroyedByItsHandlerIsSafe) {
  Scene s(true);
  s.world.find("Wall")->addComponent<Fragile>();
  s.run(1.f);
  // Looks the wall up by name because wallLog pointed into the destroyed object and must not be
  // read any more.
  EXPECT_EQ(s.world.find("Wall"), nullptr);
}

}  // namespace
}  // namespace gf
