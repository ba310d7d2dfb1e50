/*
 * Checks how rigid bodies move: force modes, explosions, gravity, drag, sleep, kinematic motion,
 * teleports and the refusal of values that are not numbers. Most tests make a body with ball(),
 * which floats free of gravity, so any change in velocity comes from the test itself. Expected
 * values rest on a step of 0.02 s. Two larger scenes at the end check that runs repeat exactly and
 * that many bodies come to rest.
 */
#include "PhysicsFixture.h"

#include "platform/core/Log.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace physics_test {
namespace {

class Bodies : public PhysicsFixture {
 protected:
  // A free-floating 2 kg ball far from everything.
  gf::Rigidbody& ball(const glm::vec3& at = {0, 50, 0}) {
    auto& b = body(sphere("Ball", at, 0.5f));
    b.mass = 2;
    b.useGravity = false;
    return b;
  }
};

TEST_F(Bodies, FourForceModesChangeVelocityByTheirRules) {
  struct Case {
    gf::ForceMode mode;
    float expectedSpeed;  // after one 0.02 s step, from a push of 10 on a 2 kg body
  };
  // Force and Impulse are divided by the mass, and Force and Acceleration are multiplied by the
  // step time. A push of 10 thus gives 0.1, 0.2, 5 and 10.
  const Case cases[] = {
      {gf::ForceMode::Force, 10.f / 2 * 0.02f},
      {gf::ForceMode::Acceleration, 10.f * 0.02f},
      {gf::ForceMode::Impulse, 10.f / 2},
      {gf::ForceMode::VelocityChange, 10.f},
  };
  for (const Case& c : cases) {
    auto& b = ball();
    b.addForce({10, 0, 0}, c.mode);
    steps(1);
    EXPECT_NEAR(b.velocity.x, c.expectedSpeed, 1e-4f) << static_cast<int>(c.mode);
    steps(1);
    EXPECT_NEAR(b.velocity.x, c.expectedSpeed, 1e-4f) << "forces last one step only";
    // The next case places its ball at the same spot, so the old one is removed and a step run
    // before it arrives.
    world.destroy(&b.gameObject());
    steps(1);
  }
}

TEST_F(Bodies, ExplosionFallsLinearlyToNothingAtTheRadius) {
  struct Case {
    float distance;
    float speed;  // VelocityChange of strength 10 within radius 4
  };
  // Speed is strength × (1 - distance / radius): 8.75 at 0.5, 5 at 2 and 0.25 at 3.9. Beyond the
  // radius it is 0 and does not turn negative.
  for (const Case& c :
       {Case{0.5f, 10 * (1 - 0.5f / 4)}, Case{2, 5}, Case{3.9f, 10 * (0.1f / 4)}, Case{4.5f, 0}}) {
    auto& b = ball({c.distance, 50, 0});
    b.addExplosionForce(10, {0, 50, 0}, 4, 0, gf::ForceMode::VelocityChange);
    // Read without a step, because a velocity change shows in the velocity at once.
    EXPECT_NEAR(glm::length(b.velocity), c.speed, 1e-4f) << "at " << c.distance;
    if (c.speed > 0) {
      EXPECT_GT(b.velocity.x, 0) << "points away from the centre";
    }
    world.destroy(&b.gameObject());
    steps(1);
  }
}

TEST_F(Bodies, UpwardsModifierTiltsTheExplosionUpwards) {
  auto& flat = ball({2, 50, 0});
  flat.addExplosionForce(10, {0, 50, 0}, 4, 0, gf::ForceMode::VelocityChange);
  EXPECT_NEAR(flat.velocity.y, 0, 1e-5f);
  auto& lifted = ball({2, 50, 0});
  // The modifier lowers only the centre used for the direction. If the fall-off used the shifted
  // distance of 2.83 as well, the strength would be about 2.9 instead of 5.
  lifted.addExplosionForce(10, {0, 50, 0}, 4, 2, gf::ForceMode::VelocityChange);
  // From a centre 2 m lower: direction (2, 2)/|..|, strength still 5 (distance 2 of 4).
  EXPECT_NEAR(lifted.velocity.x, 5 / std::sqrt(2.f), 1e-4f);
  EXPECT_NEAR(lifted.velocity.y, 5 / std::sqrt(2.f), 1e-4f);
}

TEST_F(Bodies, ExplosionWithoutRadiusAndKinematicBodies) {
  auto& far = ball({100, 50, 0});
  // At distance 100 the full strength of 3 still arrives; a zero radius must not be used as a
  // divisor.
  far.addExplosionForce(3, {0, 50, 0}, 0, 0, gf::ForceMode::VelocityChange);
  EXPECT_NEAR(far.velocity.x, 3, 1e-5f) << "a radius of 0 means no fall-off";
  auto& pinned = ball({1, 50, 0});
  pinned.isKinematic = true;
  pinned.addExplosionForce(3, {0, 50, 0}, 5, 0, gf::ForceMode::Impulse);
  EXPECT_EQ(pinned.velocity, glm::vec3(0));
}

TEST_F(Bodies, AFallingBodyLandsAndRestsOnABox) {
  box("Ground", {0, -0.5f, 0}, {20, 1, 20});
  auto& crate = body(box("Crate", {0, 5, 0}));
  // Half a second of free fall takes the crate down about 1.2 units, still well above the ground.
  steps(25);
  EXPECT_LT(crate.transform().position().y, 4.5f) << "falling under gravity";
  EXPECT_LT(crate.velocity.y, -1.f);
  steps(150);
  // Half the crate's height above the ground's top at y = 0; the tolerance leaves room for a
  // slight overlap at rest.
  EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.05f);
  EXPECT_NEAR(glm::length(crate.velocity), 0, 0.05f);
}

TEST_F(Bodies, SleepStopsTheBodyUntilSomethingWakesIt) {
  auto& b = ball();
  b.useGravity = true;
  steps(5);
  // Gravity is switched on, so without sleep the body would keep falling; both height and velocity
  // must hold exactly.
  b.sleep();
  EXPECT_TRUE(b.isSleeping());
  const float y = b.transform().position().y;
  steps(10);
  EXPECT_EQ(b.transform().position().y, y);
  EXPECT_EQ(b.velocity, glm::vec3(0));
  b.addForce({0, 1, 0}, gf::ForceMode::VelocityChange);
  // Adding a force wakes the body at once, before the next step.
  EXPECT_FALSE(b.isSleeping());
  steps(1);
  EXPECT_NE(b.transform().position().y, y);
}

TEST_F(Bodies, DragSlowsAndGravityCanBeSwitchedOff) {
  auto& dragged = ball();
  dragged.drag = 5;
  dragged.velocity = {10, 0, 0};
  steps(1);
  // Drag divides the velocity by 1 + drag × step time, here 10 / 1.1, or about 9.09. This form
  // cannot reverse the motion however large the drag is.
  EXPECT_NEAR(dragged.velocity.x, 10 / (1 + 5 * 0.02f), 1e-3f);
  EXPECT_NEAR(dragged.velocity.y, 0, 1e-6f);
  dragged.useGravity = true;
  steps(1);
  EXPECT_LT(dragged.velocity.y, 0);
}

TEST_F(Bodies, KinematicBodiesFollowTheirTransformAndTeleportsMoveDynamicOnes) {
  auto& k = body(box("Mover", {0, 0, 0}), true);
  steps(1);
  k.transform().setPosition({0.1f, 0, 0});
  // The step sees a move of 0.1 in 0.02 s and reports a velocity of 5, although nobody set one.
  steps(1);
  EXPECT_EQ(k.transform().position(), glm::vec3(0.1f, 0, 0));
  EXPECT_NEAR(k.velocity.x, 0.1f / 0.02f, 1e-3f) << "measured from the move";
  // Without a new move the measured velocity falls back to zero instead of lingering.
  steps(1);
  EXPECT_NEAR(k.velocity.x, 0, 1e-5f);
  k.transform().setPosition({3, 0, 0});
  steps(1);
  EXPECT_TRUE(physics.raycast({3, 5, 0}, {0, -1, 0}, 10));
  auto& d = ball();
  steps(1);
  // Writing the transform of a dynamic body moves the body itself; the raycast below checks that
  // its collider went along.
  d.transform().setPosition({-20, 50, 0});
  steps(1);
  EXPECT_NEAR(d.transform().position().x, -20, 1e-4f);
  gf::RaycastHit hit;
  ASSERT_TRUE(physics.raycast({-20, 60, 0}, {0, -1, 0}, 20, hit));
  EXPECT_EQ(hit.rigidbody, &d);
}

TEST_F(Bodies, SwitchingKinematicOffLetsTheBodyFall) {
  auto& cam = body(sphere("Camera", {0, 10, 0}, 0.2f), true);
  steps(10);
  EXPECT_EQ(cam.transform().position().y, 10);
  // The body was held at exactly 10 until now; the changed flag takes effect in the next steps,
  // which drop it by about 0.2.
  cam.isKinematic = false;
  steps(10);
  EXPECT_LT(cam.transform().position().y, 9.9f);
}

TEST_F(Bodies, ABodyWithoutCollidersStillFalls) {
  auto& g = world.createObject("Empty");
  g.transform().setPosition({0, 10, 0});
  auto& b = body(g);
  steps(50);  // one second
  // 50 steps of 0.02 s under 9.81 give this speed, and a drop of about 5 units.
  EXPECT_NEAR(b.velocity.y, -9.81f, 0.01f);
  EXPECT_LT(g.transform().position().y, 6);
}

TEST_F(Bodies, NotANumberIsRefusedWithAMessage) {
  auto& b = ball();
  // Gives the body a good velocity and a step first, so there is a known value to fall back on.
  b.velocity = {1, 0, 0};
  steps(1);
  gf::Log::clear();
  b.velocity = {std::nanf(""), 0, 0};
  steps(1);
  EXPECT_EQ(gf::Log::count("Rigidbody on 'Ball' was given a velocity or force that is not a number"), 1);
  // The refused value is replaced by the last good velocity, so the body keeps moving at 1 and its
  // position stays finite.
  EXPECT_NEAR(b.velocity.x, 1, 1e-5f);
  EXPECT_TRUE(std::isfinite(b.transform().position().x));
  // Queries with such an origin find nothing rather than returning an arbitrary hit.
  EXPECT_FALSE(physics.raycast({std::nanf(""), 0, 0}, {0, 0, 1}, 10));
  EXPECT_TRUE(physics.overlapSphere({0, std::nanf(""), 0}, 1).empty());
}

// Headless runs replay exactly: the same scene gives the same poses.
TEST(BodiesReplay, TheSameSceneSteppedTwiceEndsTheSame) {
  // Builds the whole scene in a fresh world on each call, so no state carries over from the first
  // run to the second.
  auto run = [] {
    gf::World world;
    world.addService<gf::PhysicsWorld>();
    auto& ground = world.createObject("Ground");
    ground.transform().setPosition({0, -0.5f, 0});
    ground.addComponent<gf::BoxCollider>()->size = {20, 1, 20};
    std::vector<gf::Transform*> crates;
    for (int i = 0; i < 20; ++i) {
      auto& g = world.createObject("Crate");
      // The sideways offsets, the differing turns and the tilt of 5 degrees make the stack uneven,
      // so the result depends on many contacts being solved in the same order.
      g.transform().setPosition({0.3f * static_cast<float>(i % 3), 1 + 1.1f * static_cast<float>(i), 0});
      g.transform().setEulerAngles({0, 17.f * static_cast<float>(i), 5});
      g.addComponent<gf::BoxCollider>();
      g.addComponent<gf::Rigidbody>();
      crates.push_back(&g.transform());
    }
    for (int i = 0; i < 200; ++i) world.step(world.time().fixedDeltaTime);
    std::vector<glm::vec3> out;
    for (auto* t : crates) out.push_back(t->position());
    return out;
  };
  // Compared without tolerance: the smallest difference in rounding or order counts as a failure.
  EXPECT_EQ(run(), run());
}

// Upright capsules, like the zombies' bodies, dropped in three layers.
TEST_F(Bodies, ThreeHundredBodiesSettleOnTheGround) {
  box("Ground", {0, -0.5f, 0}, {60, 1, 60});
  std::vector<gf::Rigidbody*> all;
  for (int i = 0; i < 300; ++i) {
    // Three layers of 10 by 10, spaced 1.5 apart and 2.5 in height. For i = 237 that is column 7,
    // row 3, layer 2, or the point (3.5, 6, -2.5).
    const glm::vec3 at(static_cast<float>(i % 10) * 1.5f - 7, 1 + static_cast<float>(i / 100) * 2.5f,
                       static_cast<float>((i / 10) % 10) * 1.5f - 7);
    auto& g = world.createObject("Capsule");
    g.transform().setPosition(at);
    g.addComponent<gf::CapsuleCollider>()->height = 2;
    all.push_back(&body(g));
    // Keeps the capsules upright; free to turn, they would tip over and roll.
    all.back()->freezeRotation = true;
  }
  steps(300);
  for (gf::Rigidbody* b : all) {
    const glm::vec3 p = b->transform().position();
    // An assertion, so the first broken body ends the test instead of adding a failure for each
    // one after it.
    ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    // An upright capsule of height 2 standing on the ground has its centre at 1, so 0.2 leaves
    // room for contact overlap but not for falling through.
    EXPECT_GT(p.y, 0.2f) << "nothing sinks through the ground";
    EXPECT_LT(glm::length(b->velocity), 0.5f) << "the pile comes to rest";
  }
}

}  // namespace
}  // namespace physics_test
