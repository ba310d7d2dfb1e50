/*
 * Checks how colliders and bodies are joined and separated: removing a body, colliders on child
 * objects, templates and their clones, swapping shapes, and access by reflected name. Tests build
 * objects with the fixture's helpers, change the set-up, then use raycasts, recorded events or the
 * physics counts to see what the physics world now holds.
 */
#include "EventProbe.h"
#include "PhysicsFixture.h"

#include "platform/core/Reflect.h"

namespace physics_test {
namespace {

using Events = std::vector<std::string>;

class Attachment : public PhysicsFixture {};

TEST_F(Attachment, RemovingTheBodyLeavesItsCollidersAsStaticGeometry) {
  auto& crate = box("Crate", {0, 5, 0});
  auto& b = body(crate);
  steps(5);
  const float y = crate.transform().position().y;
  EXPECT_LT(y, 5);
  // Destroys only the Rigidbody component; the crate and its collider stay, which the raycast
  // below confirms.
  world.destroy(&b);
  steps(5);
  EXPECT_EQ(crate.transform().position().y, y) << "no longer falls";
  auto* c = crate.getComponent<gf::BoxCollider>();
  EXPECT_EQ(c->attachedRigidbody(), nullptr);
  gf::RaycastHit hit;
  ASSERT_TRUE(physics.raycast({0, 20, 0}, {0, -1, 0}, 30, hit));
  EXPECT_EQ(hit.collider, c);
  EXPECT_EQ(physics.bodyCount(), 0);
}

TEST_F(Attachment, ATriggerOnAFallingBodyTravelsWithIt) {
  box("Floor", {0, -0.5f, 0}, {10, 1, 10});
  auto& diver = world.createObject("Diver");
  diver.transform().setPosition({0, 3, 0});
  body(diver);
  // The hull's underside starts at 2.75 and the sensor's at 1.75, so the sensor meets the floor's
  // top at y = 0 first. Both are children, yet their events arrive at the probe on the body's
  // object. When the hull rests, the sensor is still inside the floor, so no exit follows.
  box("Hull", {0, 3, 0}, glm::vec3(0.5f), &diver);
  auto& sensor = box("Sensor", {0, 2, 0}, glm::vec3(0.5f), &diver);
  sensor.getComponent<gf::BoxCollider>()->isTrigger = true;
  auto* probe = diver.addComponent<EventProbe>();
  steps(100);
  EXPECT_EQ(probe->events, (Events{"enter:Floor", "hit:Floor"}))
      << "the sensor below the hull reaches the floor first";
}

TEST_F(Attachment, ClonesOfATemplateJoinThePhysicsAndTheTemplateStaysOut) {
  auto& tpl = world.createTemplate("Barrel");
  tpl.addComponent<gf::CapsuleCollider>()->radius = 0.4f;
  tpl.addComponent<gf::Rigidbody>()->isKinematic = true;
  // Components on a template must not register with the physics; only the clone counts, as the
  // final count of 1 shows.
  EXPECT_EQ(physics.colliderCount(), 0);
  gf::GameObject* clone = world.instantiate(tpl, {4, 0, 0}, glm::quat(1, 0, 0, 0));
  gf::RaycastHit hit;
  ASSERT_TRUE(physics.raycast({4, 10, 0}, {0, -1, 0}, 20, hit));
  EXPECT_EQ(hit.gameObject, clone);
  // The default height is 2, so a capsule centred at y = 0 has its top at 1.
  EXPECT_NEAR(hit.point.y, 1, 1e-4f);
  EXPECT_FLOAT_EQ(clone->getComponent<gf::CapsuleCollider>()->radius, 0.4f);
  EXPECT_EQ(physics.colliderCount(), 1);
}

TEST_F(Attachment, SwappingTwoCollidersOfOneBodyReshapesIt) {
  auto& player = world.createObject("Player");
  body(player, true);
  auto* standing = player.addComponent<gf::CapsuleCollider>();
  // With the default height of 2 the standing capsule spans y = 0 to 2, and the crouching one 0 to
  // 1. Both keep their feet at 0, so the height of the hit tells which is active.
  standing->center = {0, 1, 0};
  auto* crouching = player.addComponent<gf::CapsuleCollider>();
  crouching->center = {0, 0.5f, 0};
  crouching->height = 1;
  crouching->setEnabled(false);
  gf::RaycastHit hit;
  ASSERT_TRUE(physics.raycast({0, 5, 0}, {0, -1, 0}, 10, hit));
  EXPECT_NEAR(hit.point.y, 2, 1e-4f);
  // No step runs between the swap and the raycast, so the query itself must see the new shape.
  standing->setEnabled(false);
  crouching->setEnabled(true);
  ASSERT_TRUE(physics.raycast({0, 5, 0}, {0, -1, 0}, 10, hit));
  EXPECT_NEAR(hit.point.y, 1, 1e-4f);
  EXPECT_EQ(hit.collider, crouching);
}

TEST_F(Attachment, ScriptsReachTheReflectedFieldsByName) {
  struct Case {
    const char* type;
    std::vector<const char*> fields;
  };
  // These names are the contract with scripts, which look fields up by string; renaming one in C++
  // would not fail to compile there.
  const Case cases[] = {
      {"Rigidbody", {"isKinematic", "useGravity", "velocity", "drag", "mass"}},
      {"BoxCollider", {"enabled", "isTrigger", "center", "size"}},
      {"SphereCollider", {"enabled", "isTrigger", "center", "radius"}},
      {"CapsuleCollider", {"enabled", "isTrigger", "center", "radius", "height"}},
  };
  for (const Case& c : cases) {
    const gf::TypeInfo* t = gf::TypeRegistry::find(c.type);
    ASSERT_NE(t, nullptr) << c.type;
    for (const char* f : c.fields) EXPECT_NE(t->findField(f), nullptr) << c.type << "." << f;
  }
  auto& g = box("Gate", {0, 0, 0});
  auto* collider = g.getComponent<gf::BoxCollider>();
  // Raycasts skip triggers, so a miss proves that the reflected write reached the physics and not
  // just the field.
  ASSERT_TRUE(collider->type().findField("isTrigger")->set(collider, gf::Value{true}));
  EXPECT_FALSE(physics.raycast({0, 5, 0}, {0, -1, 0}, 10)) << "a trigger set through reflection";
}

}  // namespace
}  // namespace physics_test
