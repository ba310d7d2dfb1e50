/*
 * Checks raycasts against the physics world: the nearest hit, reach, exact distances and normals,
 * child colliders of a body, and filtering by trigger, enabled state and layer. The later tests
 * cover when the physics picks up changes to the scene, and when a listener is told of such a
 * catch-up. Most tests aim along +Z at boxes of size 1, so the expected distance is the centre
 * minus 0.5.
 */
#include "PhysicsFixture.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace physics_test {
namespace {

class Raycast : public PhysicsFixture {};

TEST_F(Raycast, ReturnsTheFirstSolidColliderAlongTheRay) {
  box("Near", {0, 0, 5});
  box("Far", {0, 0, 10});
  gf::RaycastHit hit;
  // The direction has length 2, yet the distance is still 4.5: it is measured in world units, not
  // in multiples of the given vector.
  ASSERT_TRUE(physics.raycast({0, 0, 0}, {0, 0, 2}, 100, hit));
  EXPECT_EQ(hit.gameObject->name, "Near");
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
  EXPECT_NEAR(hit.point.z, 4.5f, 1e-3f);
  EXPECT_NEAR(hit.normal.z, -1.f, 1e-3f);
  EXPECT_EQ(hit.collider, hit.gameObject->getComponent<gf::BoxCollider>());
}

TEST_F(Raycast, MaximumDistanceLimitsTheReach) {
  box("Wall", {0, 0, 5});
  struct Case {
    float maxDistance;
    bool hits;
  };
  // The near face is at 4.5, so the first two cases lie just short of it and just past it. The
  // last two cover no reach at all and a very large one.
  for (const Case& c : {Case{4.4f, false}, Case{4.6f, true}, Case{0.f, false}, Case{1e9f, true}}) {
    EXPECT_EQ(physics.raycast({0, 0, 0}, {0, 0, 1}, c.maxDistance), c.hits)
        << "max distance " << c.maxDistance;
  }
}

TEST_F(Raycast, TriggersDoNotBlockAndTheOriginsOwnColliderIsNotHit) {
  box("Volume", {0, 0, 3}).getComponent<gf::BoxCollider>()->isTrigger = true;
  box("Wall", {0, 0, 6});
  // The ray starts inside this sphere, which must not count as a hit.
  sphere("Around", {0, 0, 0}, 1);
  gf::RaycastHit hit;
  ASSERT_TRUE(physics.raycast({0, 0, 0}, {0, 0, 1}, 20, hit));
  EXPECT_EQ(hit.gameObject->name, "Wall");
}
TEST_F(Raycast, DistanceAndNormalAreExactForEveryPrimitive) {
  auto& turned = box("Turned", {0, 0, 10});
  turned.transform().setEulerAngles({0, 45, 0});  // an edge faces the ray
  sphere("Ball", {5, 0, 10}, 2);
  auto& pill = world.createObject("Pill");
  pill.transform().setPosition({10, 0, 10});
  pill.addComponent<gf::CapsuleCollider>()->height = 3;  // radius 0.5, caps end at y = +-1.5
  struct Case {
    glm::vec3 origin, direction;
    const char* name;
    float distance;
    glm::vec3 normal;
  };
  const float r2 = std::sqrt(0.5f);
  // Turned by 45 degrees, the box has its edge at 10 - r2, and the ray at x = 0.2 meets the
  // slanted face 0.2 further back, at about 9.49. The ball is hit at 10 - 2 = 8, the pill's side
  // at 10 - 0.5 = 9.5 and its top at 10 - 1.5 = 8.5.
  const Case cases[] = {
      {{0.2f, 0, 0}, {0, 0, 1}, "Turned", 10 - r2 + 0.2f, {r2, 0, -r2}},
      {{5, 0, 0}, {0, 0, 1}, "Ball", 8, {0, 0, -1}},
      {{10, 0, 0}, {0, 0, 1}, "Pill", 9.5f, {0, 0, -1}},
      {{10, 10, 10}, {0, -1, 0}, "Pill", 8.5f, {0, 1, 0}},
      {{10, 0, 10}, {0, 0, 1}, "", 0, {}},  // from inside the capsule
  };
  for (const Case& c : cases) {
    gf::RaycastHit hit;
    const bool found = physics.raycast(c.origin, c.direction, 50, hit);
    // A case without a name expects a miss, so there is no hit data to compare.
    if (!*c.name) {
      EXPECT_FALSE(found);
      continue;
    }
    ASSERT_TRUE(found) << c.name;
    EXPECT_EQ(hit.gameObject->name, c.name);
    EXPECT_NEAR(hit.distance, c.distance, 1e-4f) << c.name;
    EXPECT_NEAR(glm::length(hit.normal - c.normal), 0, 1e-4f) << c.name;
  }
}

TEST_F(Raycast, NamesTheChildColliderOfABodyThatWasHit) {
  auto& zombie = world.createObject("Zombie");
  zombie.transform().setPosition({0, 0, 10});
  body(zombie, true);
  box("Legs", {0, -1, 10}, glm::vec3(1), &zombie);
  box("Head", {0, 1, 10}, glm::vec3(0.5f), &zombie).tag = "HitedEnemy";
  gf::RaycastHit hit;
  // The hit object is the child that owns the collider, while the rigidbody is the one on its
  // parent. Callers can thus tell head from legs and still reach the body.
  ASSERT_TRUE(physics.raycast({0, 1, 0}, {0, 0, 1}, 50, hit));
  EXPECT_EQ(hit.gameObject->name, "Head");
  EXPECT_EQ(hit.rigidbody, zombie.getComponent<gf::Rigidbody>());
  ASSERT_TRUE(physics.raycast({0, -1, 0}, {0, 0, 1}, 50, hit));
  EXPECT_EQ(hit.gameObject->name, "Legs");
}

TEST_F(Raycast, SwitchedOffCollidersAndMaskedLayersLetTheRayThrough) {
  auto& near = box("Near", {0, 0, 3});
  box("Far", {0, 0, 6}).layer = 4;
  gf::RaycastHit hit;
  ASSERT_TRUE(physics.raycast({0, 0, 0}, {0, 0, 1}, 20, hit));
  EXPECT_EQ(hit.gameObject->name, "Near");
  near.getComponent<gf::BoxCollider>()->setEnabled(false);
  ASSERT_TRUE(physics.raycast({0, 0, 0}, {0, 0, 1}, 20, hit)) << "takes effect at once, within the frame";
  EXPECT_EQ(hit.gameObject->name, "Far");
  // Near is disabled and the mask drops Far's layer, so nothing is left to hit.
  EXPECT_FALSE(physics.raycast({0, 0, 0}, {0, 0, 1}, 20, hit, ~(1 << 4)));
  near.getComponent<gf::BoxCollider>()->setEnabled(true);
  // Objects start on layer 0, so this mask admits Near once it is enabled again.
  EXPECT_TRUE(physics.raycast({0, 0, 0}, {0, 0, 1}, 20, hit, 1 << 0));
  EXPECT_EQ(hit.gameObject->name, "Near");
}

TEST_F(Raycast, SeesObjectsMovedInCodeAfterSyncTransforms) {
  auto& wall = box("Wall", {0, 0, 5});
  EXPECT_TRUE(physics.raycast({0, 0, 0}, {0, 0, 1}, 20));
  wall.transform().setPosition({10, 0, 5});
  // Hands the moved transform to the physics without running a step, so the next query sees the
  // wall in its new place.
  physics.syncTransforms();
  EXPECT_FALSE(physics.raycast({0, 0, 0}, {0, 0, 1}, 20));
  wall.transform().setPosition({0, 0, 5});
  // Here no explicit sync is made; the step has to pick up the move by itself.
  steps(1);
  EXPECT_TRUE(physics.raycast({0, 0, 0}, {0, 0, 1}, 20)) << "every physics step catches up";
}

}  // namespace
}  // namespace physics_test

namespace physics_test {
namespace {

// What a recording of a run needs to know: the catch-ups that are not a
// step's, whoever causes them, and only those.
TEST_F(Raycast, CatchUpsOutsideAStepAreToldAndAStepsAreNot) {
  box("Wall", {0, 0, 5});
  int told = 0;
  // The listener keeps a reference to the local counter, so it must be removed before this test
  // returns.
  physics.setCatchUpListener([&told] { ++told; });
  steps(2);
  EXPECT_EQ(told, 0) << "a step's own catch-up";
  physics.raycast({0, 0, 0}, {0, 0, 1}, 100);
  EXPECT_EQ(told, 0) << "the frame's state was already caught up";
  // The new box stands beside the ray, so the catch-up is owed to its being added and not to its
  // being hit.
  box("New", {3, 0, 5});
  physics.raycast({0, 0, 0}, {0, 0, 1}, 100);
  EXPECT_EQ(told, 1) << "a collider added since: the query catches up";
  physics.raycast({0, 0, 0}, {0, 0, 1}, 100);
  EXPECT_EQ(told, 1);
  // An explicit sync is reported even though nothing has changed since the last query.
  physics.syncTransforms();
  EXPECT_EQ(told, 2);
  // An empty function removes the listener, and the sync after it must leave the counter alone.
  physics.setCatchUpListener({});
  physics.syncTransforms();
  EXPECT_EQ(told, 2);
}

}  // namespace
}  // namespace physics_test
