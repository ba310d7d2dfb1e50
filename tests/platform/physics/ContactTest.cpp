/*
 * Checks the collision callbacks between a falling ball and a static ground: who is told, how
 * often, and what the collision data says from each side. SetUp places both objects with an
 * EventProbe, and each test steps the world and compares the recorded events. The ball falls 2.5
 * units to the ground's top at y = 0, so it lands well within 100 steps.
 */
#include "EventProbe.h"
#include "PhysicsFixture.h"

namespace physics_test {
namespace {

using Events = std::vector<std::string>;

class Contacts : public PhysicsFixture {
 protected:
  void SetUp() override {
    ground = box("Ground", {0, -0.5f, 0}, {20, 1, 20}).addComponent<EventProbe>();
    auto& b = sphere("Ball", {0, 3, 0}, 0.5f);
    ballBody = &body(b);
    ball = b.addComponent<EventProbe>();
  }
  EventProbe* ground = nullptr;
  EventProbe* ball = nullptr;
  gf::Rigidbody* ballBody = nullptr;
};

TEST_F(Contacts, ContactBeginReachesBothObjectsOnceWhileTheyTouch) {
  steps(100);
  EXPECT_EQ(ball->events, (Events{"hit:Ground"}));
  EXPECT_EQ(ground->events, (Events{"hit:Ball"}));
}

TEST_F(Contacts, TheCollisionDescribesTheOtherSide) {
  steps(100);
  ASSERT_EQ(ball->collisions.size(), 1u);
  const gf::Collision& seenByBall = ball->collisions[0];
  EXPECT_EQ(seenByBall.gameObject, &ground->gameObject());
  // The ground has a collider but no body, so the ball sees no rigidbody on the other side.
  EXPECT_EQ(seenByBall.rigidbody, nullptr);
  EXPECT_EQ(seenByBall.thisCollider, ball->getComponent<gf::SphereCollider>());
  ASSERT_FALSE(seenByBall.contacts.empty());
  EXPECT_NEAR(seenByBall.contacts[0].normal.y, 1, 1e-3f) << "from the ground towards the ball";
  EXPECT_NEAR(seenByBall.contacts[0].point.y, 0, 0.1f) << "the first step of contact may overlap a little";
  // A fall of 2.5 units ends at about 7 units a second. Relative velocity is the other side's
  // minus one's own, so the ball sees +7 and the ground -7.
  EXPECT_GT(seenByBall.relativeVelocity.y, 5) << "the ground rushes up at the falling ball";

  ASSERT_EQ(ground->collisions.size(), 1u);
  const gf::Collision& seenByGround = ground->collisions[0];
  EXPECT_EQ(seenByGround.rigidbody, ballBody);
  EXPECT_NEAR(seenByGround.contacts[0].normal.y, -1, 1e-3f);
  EXPECT_LT(seenByGround.relativeVelocity.y, -5);
}

TEST_F(Contacts, ABounceOffAndBackIsANewContact) {
  steps(100);
  // Thrown up at 6 units a second, the ball is back after about 1.2 s, inside the 2 s of the next
  // 100 steps.
  ballBody->velocity = {0, 6, 0};
  steps(100);
  EXPECT_EQ(ball->events, (Events{"hit:Ground", "hit:Ground"}));
}

TEST_F(Contacts, AnObjectMayDestroyItselfOnFirstContact) {
  // The ball's probe dies with its object, so from here on only the ground's probe may be read.
  // The ground must still hear of the contact.
  ball->hook = [&](const std::string&, gf::Collider&) { world.destroy(&ball->gameObject()); };
  steps(100);
  EXPECT_EQ(world.find("Ball"), nullptr);
  EXPECT_EQ(ground->events, (Events{"hit:Ball"}));
  EXPECT_EQ(physics.bodyCount(), 0);
}

TEST_F(Contacts, StaticAndKinematicNeverTouch) {
  ballBody->isKinematic = true;
  // A radius of 0.5 at height 0.2 overlaps the ground by 0.3, so the missing events are due to the
  // pairing and not to distance.
  ball->transform().setPosition({0, 0.2f, 0});
  steps(5);
  EXPECT_TRUE(ball->events.empty());
  EXPECT_TRUE(ground->events.empty());
}

}  // namespace
}  // namespace physics_test
