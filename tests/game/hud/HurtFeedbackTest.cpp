#include "game/enemies/HealthManager.h"
#include "game/hud/HurtFeedback.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

namespace gf::game {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The player (health and a camera a controller has turned) and the overlay
// that shows how hurt they are.
class HurtFeedbackTest : public ::testing::Test {
 protected:
  HurtFeedbackTest() {
    gf::Log::setEcho(false);
    gf::GameObject& body = world.createObject("Player");
    health = body.addComponent<HealthManager>();
    gf::GameObject& eye = world.createObject("Eye", &body);
    camera = eye.addComponent<gf::Camera>();
    camera->transform().localRotation = kLook;
    gf::GameObject& overlay = world.createObject("Overlay");
    feedback = overlay.addComponent<HurtFeedback>();
    blood = world.createObject("Blood", &overlay).addComponent<gf::Image>();
    veil = world.createObject("Veil", &overlay).addComponent<gf::Image>();
    feedback->player = health;
    feedback->vignette = blood;
    feedback->deathVeil = veil;
    frames(1);
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) world.step(kFrame);
  }

  static inline const glm::quat kLook = glm::angleAxis(0.3f, glm::vec3(1, 0, 0));
  gf::World world;
  HealthManager* health = nullptr;
  gf::Camera* camera = nullptr;
  HurtFeedback* feedback = nullptr;
  gf::Image* blood = nullptr;
  gf::Image* veil = nullptr;
};

TEST_F(HurtFeedbackTest, BloodThickensAsHealthFalls) {
  struct Case {
    float health;
    float atLeast;
    float atMost;
  };
  const Case cases[] = {{100, 0, 0}, {60, 0, 0}, {45, 0.3f, 0.6f}, {20, 0.75f, 0.9f}, {0, 1, 1}};
  float previous = -1;
  for (const Case& c : cases) {
    const float a = feedback->bloodAlpha(c.health);
    EXPECT_GE(a, c.atLeast) << c.health;
    EXPECT_LE(a, c.atMost) << c.health;
    EXPECT_GE(a, previous) << c.health;
    previous = a;
  }
  // Healing takes the blood away again; no blow means no flash on top.
  health->health = 20;
  frames(60);
  EXPECT_NEAR(blood->color.a, feedback->bloodAlpha(20), 1e-4f);
  health->health = 100;
  frames(1);
  EXPECT_FLOAT_EQ(blood->color.a, 0);
}

TEST_F(HurtFeedbackTest, ABlowFlashesAndShakesThenTheViewSettlesWhereItWas) {
  health->health = 80;
  frames(1);
  EXPECT_GT(blood->color.a, 0.2f);
  EXPECT_NE(camera->transform().localRotation, kLook);
  frames(60);
  EXPECT_FLOAT_EQ(blood->color.a, 0);
  EXPECT_EQ(camera->transform().localRotation, kLook);
}

TEST_F(HurtFeedbackTest, TheShakeRidesOnWhereverTheControllerTurnsTheView) {
  health->health = 80;
  frames(3);
  // The mouse turns the view mid-shake; once the shake is over the view is
  // exactly where it was turned to.
  const glm::quat turned = glm::angleAxis(-0.2f, glm::vec3(1, 0, 0));
  camera->transform().localRotation = turned;
  frames(60);
  EXPECT_EQ(camera->transform().localRotation, turned);
}

TEST_F(HurtFeedbackTest, DeathGreysTheViewAndTheShakeLeavesTheFallAlone) {
  EXPECT_FLOAT_EQ(veil->color.a, 0);
  health->health = 0;
  frames(1);
  EXPECT_EQ(camera->transform().localRotation, kLook);
  const float early = veil->color.a;
  frames(static_cast<int>(feedback->veilSeconds / kFrame) + 2);
  EXPECT_LT(early, veil->color.a);
  EXPECT_FLOAT_EQ(veil->color.a, feedback->veilAlpha);
  // A second life lifts the veil at once.
  health->health = 100;
  frames(1);
  EXPECT_FLOAT_EQ(veil->color.a, 0);
}

}  // namespace
}  // namespace gf::game
