/*
 * Checks which enter and exit events a trigger volume and the things crossing it receive, and
 * when. Objects carry an EventProbe that records each callback as text such as "enter:Ball", and a
 * test moves, switches or destroys objects, steps the simulation and compares the recorded lists.
 * Movement is noticed by a step, while switching a collider off or deactivating its object is
 * expected to report the exit within the call itself. The first fixture shares one volume and one
 * ball; the second builds its own objects for each case.
 */
#include "EventProbe.h"
#include "PhysicsFixture.h"

namespace physics_test {
namespace {

using Events = std::vector<std::string>;

// A static trigger volume at the origin and a kinematic ball that the tests
// move in and out of it, both listening.
class Triggers : public PhysicsFixture {
 protected:
  // The volume reaches 1 m from the origin on each axis and the ball, of radius 0.5, starts well
  // outside at x = 10. The closing step lets the simulation see that start before a test moves
  // anything.
  void SetUp() override {
    auto& v = box("Volume", {0, 0, 0}, glm::vec3(2));
    v.getComponent<gf::BoxCollider>()->isTrigger = true;
    volume = v.addComponent<EventProbe>();
    auto& b = sphere("Ball", {10, 0, 0}, 0.5f);
    body(b, true);
    ball = b.addComponent<EventProbe>();
    steps(1);
  }
  // Sets the position outright and takes one step, so a long move jumps over whatever lies
  // between.
  void moveBall(const glm::vec3& to) {
    ball->transform().setPosition(to);
    steps(1);
  }
  gf::Collider& ballCollider() { return *ball->getComponent<gf::SphereCollider>(); }
  gf::Collider& volumeCollider() { return *volume->getComponent<gf::BoxCollider>(); }

  // Both point at components held by the world's objects, so `ball` must not be used once its
  // object has been destroyed.
  EventProbe* volume = nullptr;
  EventProbe* ball = nullptr;
};

TEST_F(Triggers, EnterAndExitReachBothObjectsOncePerVisit) {
  moveBall({0, 0, 0});
  // Still inside, so this move must add no second enter.
  moveBall({0.2f, 0, 0});
  EXPECT_EQ(volume->events, (Events{"enter:Ball"}));
  EXPECT_EQ(ball->events, (Events{"enter:Volume"}));
  moveBall({5, 0, 0});
  moveBall({0, 0, 0});
  EXPECT_EQ(volume->events, (Events{"enter:Ball", "exit:Ball", "enter:Ball"}));
  EXPECT_EQ(ball->events, (Events{"enter:Volume", "exit:Volume", "enter:Volume"}));
}

TEST_F(Triggers, SwitchingAColliderOffInsideGivesItsExitAtOnce) {
  struct Case {
    const char* what;
    bool switchBall;  // otherwise the volume's collider
  };
  for (const Case& c : {Case{"ball", true}, Case{"volume", false}}) {
    moveBall({0, 0, 0});
    // Drops the enter from the move above, leaving only what the switch causes.
    volume->events.clear();
    ball->events.clear();
    gf::Collider& off = c.switchBall ? ballCollider() : volumeCollider();
    off.setEnabled(false);
    // No step has run since setEnabled(false), so the exit must have been delivered during that
    // call. Switching on again is different: the enter is expected after a step.
    EXPECT_EQ(volume->events, (Events{"exit:Ball"})) << c.what;
    EXPECT_EQ(ball->events, (Events{"exit:Volume"})) << c.what;
    steps(2);
    EXPECT_EQ(volume->events.size(), 1u) << "no repeat while off";
    off.setEnabled(true);
    steps(1);
    EXPECT_EQ(volume->events, (Events{"exit:Ball", "enter:Ball"})) << c.what;
    // Takes the ball out again so that the next case begins with a real entry.
    moveBall({10, 0, 0});
  }
}

TEST_F(Triggers, DestroyingAnObjectInsideGivesTheOtherSideItsExit) {
  moveBall({0, 0, 0});
  world.destroy(&ball->gameObject());
  steps(1);
  EXPECT_EQ(volume->events, (Events{"enter:Ball", "exit:Ball"}));
  // Only the volume's collider is left.
  EXPECT_EQ(physics.colliderCount(), 1);
}

TEST_F(Triggers, DeactivatingTheVolumeTellsOnlyTheObjectStillActive) {
  moveBall({0, 0, 0});
  // No step follows: the ball hears its exit during the call, while the probe on the deactivated
  // object gets nothing more.
  volume->gameObject().setActive(false);
  EXPECT_EQ(ball->events, (Events{"enter:Volume", "exit:Volume"}));
  EXPECT_EQ(volume->events, (Events{"enter:Ball"}));
}

TEST_F(Triggers, CallbacksMayDestroyOrSwitchOffWhatTheyTouch) {
  // Runs inside the volume's own callback and ends the overlap in two ways at once, by destroying
  // the ball and by switching off the volume. Exactly one exit may come of it.
  volume->hook = [&](const std::string& event, gf::Collider& other) {
    // The hook gets the bare event kind, while the recorded list also holds the other object's
    // name. The test keeps the exit from running these actions a second time.
    if (event == "enter") {
      world.destroy(&other.gameObject());
      volumeCollider().setEnabled(false);
    }
  };
  moveBall({0, 0, 0});
  EXPECT_EQ(volume->events, (Events{"enter:Ball", "exit:Ball"}));
  EXPECT_TRUE(world.find("Ball") == nullptr);
  steps(2);
  EXPECT_EQ(volume->events.size(), 2u);
}

TEST_F(Triggers, TheTriggerFlagCanChangeAtRunTime) {
  volumeCollider().isTrigger = false;
  moveBall({0, 0, 0});
  // The ray stops at y = 5 - 4.2 = 0.8, between the solid volume's top at 1 and the ball's top at
  // 0.5, so only the volume can be what it hits.
  EXPECT_TRUE(physics.raycast({0, 5, 0}, {0, -1, 0}, 4.2f));
  EXPECT_TRUE(volume->events.empty()) << "a solid volume reports no trigger events";
  volumeCollider().isTrigger = true;
  // The ball is already inside and does not move, so the enter comes from the flag alone.
  steps(1);
  EXPECT_EQ(volume->events, (Events{"enter:Ball"}));
  // Down to y = 0.8: through the volume's top face, short of the ball.
  EXPECT_FALSE(physics.raycast({0, 5, 0}, {0, -1, 0}, 4.2f)) << "a trigger again, it stops blocking rays";
}

TEST_F(Triggers, StaticGeometryInsideAStaticVolumeReportsNothing) {
  // The rock overlaps the volume but neither has a body, and such a pair gives no events.
  box("Rock", {0.5f, 0, 0});
  steps(2);
  EXPECT_TRUE(volume->events.empty());
}

TEST_F(Triggers, ACollidersBodyObjectHearsAboutItsChildColliders) {
  auto& player = world.createObject("Player");
  player.transform().setPosition({20, 0, 0});
  body(player, true);
  auto* root = player.addComponent<EventProbe>();
  // The child has the collider and the parent has the body and the probe. The parent's probe hears
  // of "Volume", while the volume is told the name of the collider's own object, "Feet".
  box("Feet", {20, 0, 0}, glm::vec3(0.5f), &player);
  steps(1);
  player.transform().setPosition({0, 0, 0});
  steps(1);
  EXPECT_EQ(root->events, (Events{"enter:Volume"}));
  EXPECT_EQ(volume->events, (Events{"enter:Feet"}));
}

// Every kind of mover crossing every kind of volume, as the game's pickups,
// enemy reach volumes and knives do.
class TriggerKinds : public PhysicsFixture {};

TEST_F(TriggerKinds, AnyBodyCrossingAnyVolumeEntersAndLeavesOnce) {
  struct Case {
    const char* what;
    bool volumeOnKinematicBody;
    bool moverDynamic;
  };
  const Case cases[] = {
      {"kinematic through static", false, false},
      {"dynamic through static", false, true},
      {"kinematic through carried", true, false},
      {"dynamic through carried", true, true},
  };
  int row = 0;
  for (const Case& c : cases) {
    // Objects of earlier cases stay in the world, so each case gets its own lane 10 m along z,
    // where a mover of radius 0.5 cannot reach another lane's volume.
    const float z = 10.f * static_cast<float>(row++);
    auto& v = box("Volume", {0, 0, z}, glm::vec3(2));
    v.getComponent<gf::BoxCollider>()->isTrigger = true;
    if (c.volumeOnKinematicBody) body(v, true);
    auto* probe = v.addComponent<EventProbe>();
    auto& m = sphere("Mover", {-5, 0, z}, 0.5f);
    auto& b = body(m, !c.moverDynamic);
    // Without this a dynamic mover would fall below the volume on its way across.
    b.useGravity = false;
    b.velocity = {10, 0, 0};
    for (int i = 0; i < 100; ++i) {
      // A kinematic mover is carried by hand, 100 * 0.2 = 20 m from x = -5 to 15. A dynamic one
      // travels by its velocity.
      if (!c.moverDynamic) m.transform().translate({0.2f, 0, 0});
      steps(1);
    }
    EXPECT_GT(m.transform().position().x, 5) << c.what;
    EXPECT_EQ(probe->events, (Events{"enter:Mover", "exit:Mover"})) << c.what;
  }
}

// Which movers a volume hears of: solid colliders only, and with a tag asked
// for, only objects of that tag (an enemy's sight sees the player alone).
TEST_F(TriggerKinds, AVolumeHearsSolidMoversOfTheTagItAsksFor) {
  struct Case {
    const char* what;
    const char* volumeTag;  // the volume's triggerTag
    const char* moverTag;
    bool moverIsTrigger;
    bool heard;
  };
  const Case cases[] = {
      {"any tag, solid mover", "", "Untagged", false, true},
      {"asked tag, solid mover", "Player", "Player", false, true},
      {"other tag, solid mover", "Player", "HitedEnemy", false, false},
      {"any tag, trigger mover", "", "Untagged", true, false},
      {"asked tag, trigger mover", "Player", "Player", true, false},
  };
  int row = 0;
  for (const Case& c : cases) {
    const float z = 10.f * static_cast<float>(row++);
    auto& v = box("Volume", {0, 0, z}, glm::vec3(2));
    auto* volume = v.getComponent<gf::BoxCollider>();
    volume->isTrigger = true;
    volume->triggerTag = c.volumeTag;
    body(v, true);
    auto* probe = v.addComponent<EventProbe>();
    auto& m = sphere("Mover", {-5, 0, z}, 0.5f);
    m.tag = c.moverTag;
    m.getComponent<gf::SphereCollider>()->isTrigger = c.moverIsTrigger;
    body(m, true);
    auto* moverProbe = m.addComponent<EventProbe>();
    // 50 moves of 0.2 take the mover from x = -5 to 5, clear through the volume that ends at x =
    // 1.
    for (int i = 0; i < 50; ++i) {
      m.transform().translate({0.2f, 0, 0});
      steps(1);
    }
    const Events expected = c.heard ? Events{"enter:Mover", "exit:Mover"} : Events{};
    EXPECT_EQ(probe->events, expected) << c.what;
    // The volume's tag filter works for both sides: a mover the volume ignores hears nothing of
    // the volume either.
    EXPECT_EQ(moverProbe->events.size(), expected.size()) << c.what << ": the mover hears the same";
  }
}

TEST_F(TriggerKinds, ABodyAsleepInsideStaysInside) {
  box("Ground", {0, -0.5f, 0}, {10, 1, 10});
  auto& v = box("Pad", {0, 0.5f, 0}, glm::vec3(2));
  v.getComponent<gf::BoxCollider>()->isTrigger = true;
  auto* probe = v.addComponent<EventProbe>();
  auto& crate = body(box("Crate", {0, 0.6f, 0}, glm::vec3(0.5f)));
  // The crate drops onto the ground's top at y = 0 and settles with its centre near 0.25, inside
  // the pad, which spans y = -0.5 to 1.5. It is then put to sleep by hand, and the 200 steps that
  // follow may add neither an exit nor a second enter.
  steps(20);
  crate.sleep();
  steps(200);
  EXPECT_TRUE(crate.isSleeping());
  EXPECT_EQ(probe->events, (Events{"enter:Crate"}));
}

}  // namespace
}  // namespace physics_test
