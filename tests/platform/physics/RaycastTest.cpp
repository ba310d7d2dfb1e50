#include "PhysicsFixture.h"

namespace physics_test {
namespace {

class Raycast : public PhysicsFixture {};

TEST_F(Raycast, ReturnsTheFirstSolidColliderAlongTheRay) {
  box("Near", {0, 0, 5});
  box("Far", {0, 0, 10});
  gf::RaycastHit hit;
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
  for (const Case& c : {Case{4.4f, false}, Case{4.6f, true}, Case{0.f, false}, Case{1e9f, true}}) {
    EXPECT_EQ(physics.raycast({0, 0, 0}, {0, 0, 1}, c.maxDistance), c.hits)
        << "max distance " << c.maxDistance;
  }
}

TEST_F(Raycast, TriggersDoNotBlockAndTheOriginsOwnColliderIsNotHit) {
  box("Volume", {0, 0, 3}).getComponent<gf::BoxCollider>()->isTrigger = true;
  box("Wall", {0, 0, 6});
  sphere("Around", {0, 0, 0}, 1);
  gf::RaycastHit hit;
  ASSERT_TRUE(physics.raycast({0, 0, 0}, {0, 0, 1}, 20, hit));
  EXPECT_EQ(hit.gameObject->name, "Wall");
}
}  // namespace
}  // namespace physics_test
