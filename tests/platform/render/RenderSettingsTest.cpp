/*
 * Checks which render settings belong to a scene and which outlive it, and how a quality is
 * clamped. The scene tests hold a reference to the service across loads, so they see values reset
 * in place.
 */
#include "platform/render/RenderSettings.h"

#include "platform/core/World.h"

#include <gtest/gtest.h>

#include <cmath>

namespace gf {
namespace {

TEST(RenderSettings, ASceneMoodDoesNotLeakIntoTheNextScene) {
  World world;
  auto& settings = world.addService<RenderSettings>();
  const float defaultAmbient = settings.ambientIntensity;
  world.registerScene("Night", 0, [](World& w) {
    auto* s = w.service<RenderSettings>();
    s->ambientIntensity = 0.2f;
    s->reflectionIntensity = 0.1f;
    s->fog = false;
  });
  // Sets nothing, so the values seen after loading it are the ones the load restored.
  world.registerScene("Plain", 1, [](World&) {});
  world.loadSceneNow("Night");
  EXPECT_FLOAT_EQ(settings.ambientIntensity, 0.2f);
  world.loadSceneNow("Plain");
  EXPECT_FLOAT_EQ(settings.ambientIntensity, defaultAmbient);
  EXPECT_FLOAT_EQ(settings.reflectionIntensity, 1);
  EXPECT_TRUE(settings.fog);
}

TEST(RenderSettings, TheQualityIsThePlayersAndOutlivesScenes) {
  World world;
  auto& settings = world.addService<RenderSettings>();
  world.registerScene("Any", 0, [](World&) {});
  settings.quality = {0, 0.5f};
  world.loadSceneNow("Any");
  EXPECT_EQ(settings.quality.shadowMapSize, 0);
  EXPECT_FLOAT_EQ(settings.quality.renderScale, 0.5f);
}

TEST(RenderQuality, ClampsToWhatTheRendererCanDraw) {
  // Shadow sizes at or below zero give 0, while 20 rises to 64, 3000 drops to 2048 and 100000
  // stops at 8192. Scale stays within 0.25 and 1, and a NaN, which passes no comparison, has to
  // come out as 1.
  struct Case {
    RenderQuality in;
    int shadow;
    float scale;
  } cases[] = {
      {{1024, 1}, 1024, 1},        {{0, 0.6f}, 0, 0.6f},   {{-5, 2}, 0, 1},
      {{3000, 0.1f}, 2048, 0.25f}, {{20, 0.8f}, 64, 0.8f}, {{100000, std::nanf("")}, 8192, 1},
  };
  for (const Case& c : cases) {
    const RenderQuality q = c.in.clamped();
    EXPECT_EQ(q.shadowMapSize, c.shadow) << c.in.shadowMapSize;
    EXPECT_FLOAT_EQ(q.renderScale, c.scale) << c.in.renderScale;
  }
}

}  // namespace
}  // namespace gf
