/*
 * Checks sphere overlap queries: which colliders they return by range, layer and enabled state,
 * and which body each one belongs to. SetUp lays out boxes along the x axis, and namesWithin()
 * turns a query around the origin into a sorted list of names to compare.
 */
#include "PhysicsFixture.h"

#include <algorithm>

namespace physics_test {
namespace {

class Overlap : public PhysicsFixture {
 protected:
  // Unit boxes at x = 2, 4, 6 (one a trigger) and a two-part body at x = -3.
  void SetUp() override {
    box("A", {2, 0, 0});
    box("B", {4, 0, 0}).getComponent<gf::BoxCollider>()->isTrigger = true;
    box("C", {6, 0, 0});
    auto& pair = world.createObject("Pair");
    pair.transform().setPosition({-3, 0, 0});
    body(pair);
    box("P1", {-3, 0.5f, 0}, glm::vec3(0.5f), &pair);
    box("P2", {-3, -0.5f, 0}, glm::vec3(0.5f), &pair);
  }
  std::vector<std::string> namesWithin(float radius, int mask = gf::kAllLayers) {
    std::vector<std::string> out;
    for (gf::Collider* c : physics.overlapSphere({0, 0, 0}, radius, mask))
      out.push_back(c->gameObject().name);
    // Sorted so that the tests do not depend on the order in which the query returns its hits.
    std::sort(out.begin(), out.end());
    return out;
  }
};

TEST_F(Overlap, ReturnsEveryColliderInRangeTriggersIncluded) {
  struct Case {
    float radius;
    std::vector<std::string> names;
  };
  // A box counts from its nearest point, not its centre: A begins at 1.5, B at 3.5 and C at 5.5.
  // The nearest points of P1 and P2 are at (-2.75, ±0.25), about 2.76 away, so 2.9 includes them.
  const Case cases[] = {
      {1.0f, {}},
      {1.6f, {"A"}},
      {2.9f, {"A", "P1", "P2"}},
      {3.6f, {"A", "B", "P1", "P2"}},
      {5.6f, {"A", "B", "C", "P1", "P2"}},
  };
  for (const Case& c : cases) EXPECT_EQ(namesWithin(c.radius), c.names) << "radius " << c.radius;
}

TEST_F(Overlap, SkipsSwitchedOffCollidersAndMaskedLayers) {
  world.find("A")->getComponent<gf::BoxCollider>()->setEnabled(false);
  world.find("C")->layer = 8;
  EXPECT_EQ(namesWithin(10, ~(1 << 8)), (std::vector<std::string>{"B", "P1", "P2"}));
  // Deactivating the parent takes its children's colliders out as well. C is back because this
  // query uses all layers, while A is still disabled.
  world.find("Pair")->setActive(false);
  EXPECT_EQ(namesWithin(10), (std::vector<std::string>{"B", "C"}));
}

TEST_F(Overlap, ReportsEachColliderWithTheBodyItBelongsTo) {
  // The parts begin 0.25 above and below this centre, so a radius of 0.3 just touches both.
  auto found = physics.overlapSphere({-3, 0, 0}, 0.3f);
  ASSERT_EQ(found.size(), 2u);
  for (gf::Collider* c : found)
    EXPECT_EQ(c->attachedRigidbody(), world.find("Pair")->getComponent<gf::Rigidbody>());
  EXPECT_EQ(world.find("A")->getComponent<gf::BoxCollider>()->attachedRigidbody(), nullptr);
}

}  // namespace
}  // namespace physics_test
