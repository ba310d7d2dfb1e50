/*
 * Follows the player's settings through three stages: storing them within their allowed range,
 * applying them to the input and render services, and changing them from the popup of the home
 * scene. The fixture makes an in-memory store current, so the settings functions and gf::prefs()
 * work on the same values. The popup test needs a whole scene with its services, and checks each
 * control by the stored value and by what the screen or the service then shows.
 */
#include "content/Scenes.h"
#include "game/menus/Button_Controllers.h"
#include "game/profile/PlayerSettings.h"
#include "platform/app/AppServices.h"
#include "platform/app/LocalAdProvider.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioService.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/input/InputService.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiService.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

namespace settings = gf::game::settings;

class PlayerSettings : public ::testing::Test {
 protected:
  void SetUp() override {
    store_ = gf::PreferenceStore::openInMemory();
    gf::setCurrentPrefs(store_.get());
    gf::Log::clear();
  }
  void TearDown() override { gf::setCurrentPrefs(nullptr); }

 private:
  std::unique_ptr<gf::PreferenceStore> store_;
};

TEST_F(PlayerSettings, AreStoredAndReadBackWithinTheTablesRange) {
  EXPECT_FLOAT_EQ(settings::lookSensitivity(), 1) << "absent: the table's default";
  EXPECT_FALSE(settings::invertLook());
  EXPECT_EQ(settings::graphicsQuality(), 2);

  // Each pair is the value written and the value read back: 1.26 is rounded to the tenth 1.3, 0.01
  // and 9 are pulled to the ends 0.2 and 3, and NaN falls back to the default 1.
  const struct {
    float set, read;
  } factors[] = {{1.5f, 1.5f}, {1.26f, 1.3f}, {0.01f, 0.2f}, {9, 3}, {std::nanf(""), 1}};
  for (const auto& f : factors) {
    settings::setLookSensitivity(f.set);
    EXPECT_NEAR(settings::lookSensitivity(), f.read, 1e-4) << f.set;
  }
  // Written past the setter, so the limit has to hold on reading as well.
  gf::prefs().setFloat("LookSensitivity", 50);  // an edited profile
  EXPECT_FLOAT_EQ(settings::lookSensitivity(), 3);

  settings::setInvertLook(true);
  EXPECT_EQ(gf::prefs().getInt("InvertLook"), 1);
  EXPECT_TRUE(settings::invertLook());

  // The quality is an index from 0 to 2, so 7 becomes 2 and -3 becomes 0.
  const struct { int set, read; } qualities[] = {{0, 0}, {1, 1}, {7, 2}, {-3, 0}};
  for (const auto& q : qualities) {
    settings::setGraphicsQuality(q.set);
    EXPECT_EQ(settings::graphicsQuality(), q.read) << q.set;
  }
  gf::prefs().setInt("GraphicsQuality", 40);
  EXPECT_EQ(settings::graphicsQuality(), 2);
}

TEST_F(PlayerSettings, ReachTheInputAndTheRendererAtOnce) {
  gf::World world;
  auto& input = world.addService<gf::InputService>();
  auto& render = world.addService<gf::RenderSettings>();
  // Nothing is stored yet, so this applies the defaults: no inversion and quality 2, whose shadow
  // map is 1024.
  settings::applyToWorld(world);
  EXPECT_FALSE(input.bindings().invertY);
  EXPECT_EQ(render.quality.shadowMapSize, 1024);

  // The setters take no world; the services follow when applyToWorld runs again.
  settings::setInvertLook(true);
  settings::setGraphicsQuality(0);
  settings::applyToWorld(world);
  EXPECT_TRUE(input.bindings().invertY);
  EXPECT_EQ(render.quality.shadowMapSize, 0);
  EXPECT_FLOAT_EQ(render.quality.renderScale, 0.6f);
  settings::setGraphicsQuality(1);
  settings::applyToWorld(world);
  EXPECT_EQ(render.quality.shadowMapSize, 512);
  EXPECT_FLOAT_EQ(render.quality.renderScale, 0.8f);
}

// Opens the settings popup and lets its opening scale run out.
void openSettings(gf::World& world) {
  gf::game::Button_Controllers::instance->Setting_Open();
  // Forty steps of 1/60 s are about 0.67 s of world time.
  for (int i = 0; i < 40; ++i) world.step(1.f / 60);
}

// The settings popup of the home scene, through its buttons.
TEST_F(PlayerSettings, ThePopupsControlsChangeAndShowThem) {
  gf::World world;
  world.addService<gf::InputService>();
  world.addService<gf::AppServices>();
  world.addService<gf::LocalAdProvider>();
  auto& ui = world.addService<gf::UiService>();
  world.addService<gf::AudioService>(gf::openAudioBackend(false));
  auto& render = world.addService<gf::RenderSettings>();
  gf::content::registerGameScenes(world);
  ASSERT_TRUE(world.loadSceneNow("Home"));
  world.step(1.f / 60);
  // A failed ASSERT here leaves only the lambda, not the test, so the checks after a bad click
  // still run. The step after the click lets the scene take in the change before anything is read.
  const auto click = [&](const std::string& path) {
    gf::GameObject* g = world.findAny("Canvas/Popups/Setting/Body/" + path);
    ASSERT_NE(g, nullptr) << path;
    std::string why;
    ASSERT_TRUE(ui.click(*g, why)) << path << ": " << why;
    world.step(1.f / 60);
  };
  const auto shown = [&](const std::string& path) {
    return world.findAny("Canvas/Popups/Setting/Body/" + path)->getComponent<gf::Text>()->text;
  };
  EXPECT_EQ(shown("LookSensitivity/Value"), "1.0x");
  // Each press moves the value by a tenth: 1.0 goes to 1.2 after two presses of Plus and back to
  // 1.1 after one of Minus.
  click("LookSensitivity/Plus");
  click("LookSensitivity/Plus");
  EXPECT_NEAR(gf::prefs().getFloat("LookSensitivity"), 1.2f, 1e-4);
  EXPECT_EQ(shown("LookSensitivity/Value"), "1.2x");
  click("LookSensitivity/Minus");
  EXPECT_NEAR(gf::prefs().getFloat("LookSensitivity"), 1.1f, 1e-4);

  EXPECT_FALSE(world.findAny("Canvas/Popups/Setting/Body/InvertLook/InvertOn")->activeSelf());
  click("InvertLook");
  EXPECT_EQ(gf::prefs().getInt("InvertLook"), 1);
  EXPECT_TRUE(world.findAny("Canvas/Popups/Setting/Body/InvertLook/InvertOn")->activeSelf());
  EXPECT_TRUE(world.service<gf::InputService>()->bindings().invertY);

  click("Graphics/LOW");
  EXPECT_EQ(gf::prefs().getInt("GraphicsQuality"), 0);
  EXPECT_EQ(render.quality.shadowMapSize, 0) << "at once, before the popup closes";

  // A finger on the slider, a little above its bar, dragged to the far end.
  openSettings(world);
  gf::GameObject* bar = world.findAny("Canvas/Popups/Setting/Body/LookSensitivity/Slider");
  ASSERT_NE(bar, nullptr);
  // The clicks above name their object, but a drag needs screen coordinates, so the rectangle is
  // read only once the popup has reached its full size.
  const gf::UiRect r = ui.screenRect(*bar);
  auto* input = world.service<gf::InputService>();
  // Down, move and up each get a step of their own, all with pointer 1 so that they form one drag.
  // It ends 40 past the right edge, and the value still stops at the maximum of 3.
  input->pointerDown(1, {r.min.x + 2, r.max.y + 8}, true);
  world.step(1.f / 60);
  input->pointerMove(1, {r.max.x + 40, r.max.y + 8}, true);
  world.step(1.f / 60);
  input->pointerUp(1, {r.max.x + 40, r.max.y + 8}, true);
  world.step(1.f / 60);
  EXPECT_NEAR(gf::prefs().getFloat("LookSensitivity"), 3, 1e-4);
  EXPECT_EQ(shown("LookSensitivity/Value"), "3.0x");
}

}  // namespace
