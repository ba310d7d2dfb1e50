/*
 * Follows a load request from the static flag Level_Menu::isLoad through LoadingBarScript to the
 * scene switch, and checks the canvas match factor chosen for a screen shape. The loading tests
 * raise the flag, step the world by hand and read the slider, the label and a counter that the
 * registered scene increments. Pure calculations are checked through value tables without a world.
 */
#include "game/menus/Level_Menu.h"
#include "game/menus/LoadingBarScript.h"
#include "game/menus/SetCanvasScaler.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/UiService.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using gf::game::Level_Menu;
using gf::game::LoadingBarScript;

struct ProgressCase {
  float raw;
  float bar;
  std::string label;
};

class LoadingProgress : public ::testing::TestWithParam<ProgressCase> {};

// The rows fit raw / 0.9 capped at 1: 0.45 gives 0.5, and both 0.9 and 1 give a full bar. A raw
// 0.15 gives 0.1667 and must read "17%", so the label rounds rather than truncates.
TEST_P(LoadingProgress, BarIsFullWhereTheLoadWaitsToSwitch) {
  const float bar = LoadingBarScript::barValue(GetParam().raw);
  EXPECT_NEAR(bar, GetParam().bar, 1e-5f);
  EXPECT_EQ(LoadingBarScript::percentText(bar), GetParam().label);
}

INSTANTIATE_TEST_SUITE_P(Raw, LoadingProgress,
                         ::testing::Values(ProgressCase{0, 0, "0%"}, ProgressCase{0.45f, 0.5f, "50%"},
                                           ProgressCase{0.15f, 1.f / 6, "17%"}, ProgressCase{0.9f, 1, "100%"},
                                           ProgressCase{1, 1, "100%"}));

// A home scene with the loading screen and a gameplay scene that only
// counts how often it was built.
class LoadingScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    gf::Log::clear();
    // LoadingSceneName keeps its default in this fixture, so that default has to lead to this
    // scene for a build to be counted.
    world.registerScene("Play", 1, [this](gf::World&) { ++playBuilds; });
    gf::GameObject& holder = world.createObject("Loading");
    loader = holder.addComponent<LoadingBarScript>();
    gf::GameObject& screen = world.createObject("LoadingScreen", &holder);
    loader->LoadingScreen = &screen;
    loader->sliderBar = world.createObject("Slider", &screen).addComponent<gf::Slider>();
    loader->loadingText = world.createObject("Text", &screen).addComponent<gf::Text>();
  }
  // The flag is static and outlives the world, so a request left standing would reach the next
  // test.
  void TearDown() override { Level_Menu::isLoad = false; }
  void frame() { world.step(1.f / 60.f); }

  gf::World world;
  LoadingBarScript* loader = nullptr;
  int playBuilds = 0;
};

TEST_F(LoadingScreen, ARequestLeftFromAnEarlierVisitIsDroppedAndTheScreenHidden) {
  Level_Menu::isLoad = true;
  frame();
  EXPECT_FALSE(Level_Menu::isLoad);
  EXPECT_FALSE(loader->loadScene);
  EXPECT_FALSE(loader->LoadingScreen->activeSelf());
  EXPECT_FALSE(loader->sliderBar->gameObject().activeSelf());
}

TEST_F(LoadingScreen, ShowsTheProgressFrameByFrameAndLoadsTheSceneOnce) {
  // The script drops a standing request in its first frame, so the flag can only be raised after
  // this step.
  frame();
  Level_Menu::isLoad = true;
  frame();
  EXPECT_TRUE(loader->loadScene);
  EXPECT_TRUE(loader->LoadingScreen->activeSelf());
  EXPECT_TRUE(loader->sliderBar->gameObject().activeSelf());
  EXPECT_EQ(loader->loadingText->text, "0%") << "the first step replaces \"Loading...\" in the same frame";
  // A second request while loading starts nothing new.
  Level_Menu::isLoad = true;
  std::string shown;
  // The loader is read only while playBuilds is 0, because its scene may be gone once the new one
  // is built.
  while (playBuilds == 0 && world.sceneLoadCount() < 10) {
    frame();
    if (playBuilds == 0 && loader->loadingText->text == "50%") shown = "50%";
    if (playBuilds == 0) {
      ASSERT_GE(loader->sliderBar->value(), 0.f);
    }
  }
  EXPECT_EQ(shown, "50%");
  EXPECT_EQ(playBuilds, 1);
  // Extra frames give the second request time to cause another build if it had been kept.
  for (int i = 0; i < 30; ++i) frame();
  EXPECT_EQ(playBuilds, 1);
}

TEST_F(LoadingScreen, AnUnknownSceneIsReportedAndNothingLoads) {
  loader->LoadingSceneName = "Nowhere";
  frame();
  Level_Menu::isLoad = true;
  for (int i = 0; i < 20; ++i) frame();
  EXPECT_EQ(playBuilds, 0);
  EXPECT_GE(gf::Log::count("Nowhere"), 1);
  EXPECT_FALSE(loader->LoadingScreen->activeSelf()) << "the menu is given back";
}

struct AspectCase {
  glm::vec2 screen;
  float home;
  float play;
};

class CanvasAspect : public ::testing::TestWithParam<AspectCase> {};

TEST_P(CanvasAspect, MatchFactorFollowsTheScreenShapeAndTheScene) {
  const AspectCase& c = GetParam();
  const float aspect = c.screen.x / c.screen.y;
  EXPECT_FLOAT_EQ(gf::game::SetCanvasScaler::matchFactorFor(aspect, false), c.home);
  EXPECT_FLOAT_EQ(gf::game::SetCanvasScaler::matchFactorFor(aspect, true), c.play);
}

// Width / height gives about 1.78, 1.33, 0.5, 0.56 and 1.5. The factor doesn't simply grow with
// the aspect: 0.56 shares the 4:3 values, while 0.5 drops to 0.22 in both scenes.
INSTANTIATE_TEST_SUITE_P(Screens, CanvasAspect,
                         ::testing::Values(AspectCase{{1920, 1080}, 0.5f, 0.4f},
                                           AspectCase{{1024, 768}, 0.7f, 0.5f},
                                           AspectCase{{540, 1080}, 0.22f, 0.22f},
                                           AspectCase{{1080, 1920}, 0.7f, 0.5f},
                                           AspectCase{{1500, 1000}, 0.5f, 0.4f}));

TEST(CanvasFit, AppliesTheFactorBeforeTheFirstFrame) {
  gf::Log::clear();
  gf::World world;
  world.addService<gf::UiService>().setScreenSize({1024, 768});
  gf::GameObject& canvas = world.createObject("Canvas");
  auto* scaler = canvas.addComponent<gf::CanvasScaler>();
  canvas.addComponent<gf::game::SetCanvasScaler>();
  world.step(1.f / 60.f);
  // 0.7 is the home value for this shape; a gameplay scene would get 0.5.
  EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, 0.7f);
  EXPECT_EQ(gf::Log::count("aspect ::: 1.33333"), 1);
  int shapeLines = 0;
  // Each comparison adds 0 or 1, and matching the whole text keeps out lines that merely contain a
  // 2.
  for (const gf::LogLine& line : gf::Log::lines()) shapeLines += line.text == "2";
  EXPECT_EQ(shapeLines, 1) << "the 4:3 shape is logged as the middle case";
}

}  // namespace
