/*
 * Checks props that move, switch or vanish in a level: a spear trap with a creature, a door, the
 * day and night control, a spotlight, a bush with a lifetime and two spinning decorations. Tests
 * build the objects by hand, wire the component fields, and drive them through the player's
 * position, the input service or time alone. Time advances in steps of 0.02 s unless a test steps
 * the world directly. Rising props may overshoot their stop by less than a step, so final heights
 * are checked as ranges.
 */
#include "game/enemies/ShowParazite.h"
#include "game/world/BushTimeLife.h"
#include "game/world/ChangeOfDayAndNight.h"
#include "game/world/OpenDoor.h"
#include "game/world/RaiseSpears.h"
#include "game/world/Rotate.h"
#include "game/world/SpotLightOnOff.h"
#include "game/world/rotation_object.h"

#include "WorldPropsWorld.h"
#include "platform/anim/AnimationService.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioService.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Light.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <memory>
#include <vector>

namespace gf::game {
namespace {

class SceneryTest : public testing::WorldPropsWorld {
 protected:
  // A trap whose spears start 1.5 below it and stop level with it, with a
  // creature 2 below its goal.
  struct Trap {
    RaiseSpears* trap;
    gf::GameObject* spears;
    ShowParazite* parazite;
    gf::GameObject* creature;
  };
  // The spears hang under the trap and use a local height, so their stop of 0 means level with the
  // trap wherever it stands. The creature and its goal are placed in world coordinates, both
  // offset from the trap.
  Trap trapAt(const glm::vec3& at) {
    auto& trap = propAt<RaiseSpears>("SpearTrap", at, {2, 1, 2});
    gf::GameObject& spears = world.createObject("Spears", &trap.gameObject());
    spears.transform().localPosition = {0, -1.5f, 0};
    trap.objSpears = &spears.transform();
    trap.step = 3;
    trap.positionY = 0;
    gf::GameObject& holder = world.createObject("Parazite", &trap.gameObject());
    // Made inactive before the component is added, so the creature stays idle until the holder is
    // switched on.
    holder.setActive(false);
    auto* parazite = holder.addComponent<ShowParazite>();
    gf::GameObject& creature = world.createObject("Body", &holder);
    creature.transform().setPosition(at + glm::vec3(0, -2, 2));
    gf::GameObject& goal = world.createObject("End", &holder);
    goal.transform().setPosition(at + glm::vec3(0, 0, 2));
    parazite->objParazite = &creature;
    parazite->EndPosition = &goal;
    trap.parazite = parazite;
    return {&trap, &spears, parazite, &creature};
  }
};

TEST_F(SceneryTest, ASpearTrapRisesToItsStopAndReleasesTheParaziteOnce) {
  Trap t = trapAt({5, 0, 0});
  steps(10);
  EXPECT_FLOAT_EQ(t.spears->transform().localPosition.y, -1.5f) << "nothing until the player comes";
  EXPECT_FALSE(t.parazite->gameObject().activeSelf());

  stepOnto({5, 0, 0});
  EXPECT_TRUE(t.trap->raiseSpears);
  EXPECT_TRUE(t.parazite->show);
  EXPECT_TRUE(t.parazite->gameObject().activeSelf());
  // 1.5 units at 3 a second: the spears stop within a step of their height.
  steps(30);
  // A step lifts the spears by 3 * 0.02 = 0.06, so 1.5 takes 25 steps, or one more if rounding
  // leaves them just short. Thirty steps are enough, and the stop may lie up to one step above 0.
  const float top = t.spears->transform().localPosition.y;
  EXPECT_GE(top, 0);
  EXPECT_LT(top, 3 * kStep + 1e-4f);
  // The creature: 2 units at 3 a second, past its goal by under a step.
  steps(10);
  const float risen = t.creature->transform().position().y;
  EXPECT_GE(risen, 0);
  EXPECT_LT(risen, 3 * kStep + 1e-4f);

  walkAway();
  stepOnto({5, 0, 0});
  // The second visit gets 50 more steps, time for another 3 units of travel, so a trap that
  // started again would show.
  steps(50);
  EXPECT_FLOAT_EQ(t.spears->transform().localPosition.y, top) << "the spears never move again";
  EXPECT_FLOAT_EQ(t.creature->transform().position().y, risen);
}

TEST_F(SceneryTest, AParaziteRisesAtItsStepUntilTheGoalHeight) {
  Trap t = trapAt({0, 0, 0});
  // No player exists in this test, so the holder is switched on by hand; otherwise the trap would
  // do it. Active but with show unset, the creature must not move.
  t.parazite->gameObject().setActive(true);
  steps(5);
  EXPECT_FLOAT_EQ(t.creature->transform().position().y, -2) << "hidden until shown";
  t.parazite->show = true;
  // stepY 3 and 1.5 below the goal: about half a second.
  t.creature->transform().setPosition({0, -1.5f, 2});
  // 24 steps of 0.06 cover 1.44 of the 1.5, leaving it just below the goal; 26 cover 1.56.
  steps(24);
  EXPECT_LT(t.creature->transform().position().y, 0) << "still rising at 0.48 s";
  steps(2);
  const glm::vec3 p = t.creature->transform().position();
  EXPECT_GE(p.y, 0) << "out by 0.52 s";
  EXPECT_LT(p.y, 3 * kStep + 1e-4f) << "past the goal by under a step";
  EXPECT_FLOAT_EQ(p.x, 0);
  EXPECT_FLOAT_EQ(p.z, 2);
  steps(10);
  EXPECT_FLOAT_EQ(t.creature->transform().position().y, p.y);
}

TEST_F(SceneryTest, TheDoorOpensForThePlayerInTheDoorwayAndClosesBehindThem) {
  std::string error;
  auto controller = gf::AnimatorController::byName("Door", error);
  ASSERT_TRUE(controller) << error;
  world.addService<gf::AnimationService>();
  auto& door = propAt<OpenDoor>("Door", {0, 1.2f, 0}, {1.4f, 2.4f, 3});
  auto* animator = door.gameObject().addComponent<gf::Animator>();
  animator->controller = controller;
  door.animDoor = animator;
  steps(1);
  EXPECT_TRUE(animator->currentState().isName("Closed"));
  stepOnto({0, 0, 0});
  steps(60);
  EXPECT_TRUE(animator->currentState().isName("Open"));
  walkAway();
  steps(60);
  EXPECT_TRUE(animator->currentState().isName("Closed"));
  // Out again halfway through opening: it turns round and shuts.
  stepOnto({0, 0, 0});
  // stepOnto() ran just two steps, 0.04 s, so the player leaves while the door is still opening.
  walkAway();
  steps(60);
  EXPECT_TRUE(animator->currentState().isName("Closed"));
}

TEST_F(SceneryTest, DayAndNightFollowTheHeldButtonsAndDayWins) {
  gf::GameObject& holder = world.createObject("DayNight");
  auto* sun = holder.addComponent<gf::Light>();
  sun->lightType = gf::LightType::Directional;
  auto* cycle = holder.addComponent<ChangeOfDayAndNight>();
  cycle->dirLight = sun;
  const struct {
    bool day, night;
    bool sunOn;
    float ambient;
    glm::vec3 euler;
  } cases[] = {
      {false, true, false, 0, {270, 0, 0}},     {true, false, true, 1, {154, 2.33f, 0}},
      {false, true, false, 0, {270, 0, 0}},     {true, true, true, 1, {154, 2.33f, 0}},
      {false, false, true, 1, {154, 2.33f, 0}},  // neither: as it was
  };
  // The cases build on one another, since the light keeps its last state. Night comes first so
  // that day has something to undo, the fourth case starts from night to show that day wins, and
  // the last keeps what the fourth set.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.day ? "Day" : "") + (c.night ? " Night" : ""));
    (c.day ? input->hold("Day") : input->release("Day"));
    (c.night ? input->hold("Night") : input->release("Night"));
    steps(2);
    EXPECT_EQ(sun->enabled(), c.sunOn);
    EXPECT_FLOAT_EQ(lighting->ambientIntensity, c.ambient);
    EXPECT_FLOAT_EQ(lighting->reflectionIntensity, c.ambient);
    const glm::quat expected = gf::quatFromEuler(c.euler);
    // A quaternion and its negative are the same rotation, hence the absolute value. Rotations are
    // compared this way because Euler angles such as 154 about x can be read back as another,
    // equal triple.
    EXPECT_NEAR(std::abs(glm::dot(holder.transform().rotation(), expected)), 1, 1e-4f);
  }
}

TEST_F(SceneryTest, AControllerWithoutASunOfItsOwnWorksTheScenes) {
  // The lamp is created first and is a point light, so a search that took the first light it met
  // could pick the wrong one.
  gf::GameObject& lamp = world.createObject("Lamp");
  lamp.addComponent<gf::Light>()->lightType = gf::LightType::Point;
  gf::GameObject& sunObject = world.createObject("Sun");
  auto* sun = sunObject.addComponent<gf::Light>();
  sun->lightType = gf::LightType::Directional;
  gf::GameObject& holder = world.createObject("DayNight");
  auto* cycle = holder.addComponent<ChangeOfDayAndNight>();
  input->hold("Night");
  steps(2);
  EXPECT_EQ(cycle->dirLight.get(), sun);
  EXPECT_FALSE(sun->enabled());
  EXPECT_TRUE(lamp.getComponent<gf::Light>()->enabled());
  const glm::quat night = gf::quatFromEuler({270, 0, 0});
  EXPECT_NEAR(std::abs(glm::dot(sunObject.transform().rotation(), night)), 1, 1e-4f) << "the sun turns";
}

TEST_F(SceneryTest, TheSpotlightSwitchesOnEachPressWithAClick) {
  world.addService<gf::AudioService>();
  gf::GameObject& holder = world.createObject("Spotlight");
  auto* light = holder.addComponent<gf::Light>();
  light->setEnabled(false);
  auto* click = holder.addComponent<gf::AudioSource>();
  click->clip = std::make_shared<gf::AudioClip>("click", 1, std::vector<float>(4410, 0.1f));
  auto* spot = holder.addComponent<SpotLightOnOff>();
  spot->spotLight = light;
  spot->soundClick = click;
  steps(1);
  input->press("SpotOn");
  steps(1);
  EXPECT_TRUE(light->enabled());
  EXPECT_TRUE(click->isPlaying());
  steps(10);
  EXPECT_TRUE(light->enabled()) << "one press, one switch";
  input->press("SpotOn");
  steps(1);
  EXPECT_FALSE(light->enabled());
}

TEST_F(SceneryTest, ABushGoesAfterItsLifetimeInPhysicsStepsAndWaitsOutAPause) {
  gf::GameObject& bush = world.createObject("Bush");
  bush.addComponent<BushTimeLife>()->timeLife = 10;
  const gf::Ref<gf::GameObject> ref(&bush);
  // 10 s at 0.02 s a step: 500 steps, at any frame rate.
  for (int i = 0; i < 125; ++i) world.step(0.04f);  // 250 steps at 25 frames a second
  // The pause covers 300 frames of 0.04 s, 12 s in all. That is longer than the lifetime of 10 s,
  // so counting frames or real time would remove the bush here.
  world.time().timeScale = 0;
  for (int i = 0; i < 300; ++i) world.step(0.04f);
  world.time().timeScale = 1;
  for (int i = 0; i < 249; ++i) world.step(0.02f);  // 249 more at 50 frames a second
  EXPECT_TRUE(ref) << "after 499 steps, a pause between";
  world.step(0.02f);
  EXPECT_FALSE(ref) << "after 500 steps";
}

TEST_F(SceneryTest, DecorationsSpinAtTheirOwnSpeeds) {
  gf::GameObject& sign = world.createObject("Sign");
  sign.transform().setEulerAngles({0, 10, 0});
  sign.addComponent<Rotate>()->speed = 100;
  gf::GameObject& fan = world.createObject("Fan");
  fan.addComponent<rotation_object>()->spinSpeed = 90;
  for (int i = 0; i < 50; ++i) world.step(0.01f);  // half a second
  // From 10 degrees, half a second at 100 a second adds 50.
  EXPECT_NEAR(sign.transform().eulerAngles().y, 60, 0.05f);
  // Turning the up vector avoids reading Euler angles: at 45 degrees it leans to about (-0.707,
  // 0.707).
  const glm::vec3 up = fan.transform().rotation() * glm::vec3(0, 1, 0);
  EXPECT_NEAR(up.x, -std::sin(glm::radians(45.f)), 1e-3f) << "45 degrees about its own depth axis";
  EXPECT_NEAR(up.y, std::cos(glm::radians(45.f)), 1e-3f);
}

}  // namespace
}  // namespace gf::game
