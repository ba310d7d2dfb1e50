#include "platform/render/RenderSettings.h"

#include "platform/core/World.h"

#include <gtest/gtest.h>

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
  world.registerScene("Plain", 1, [](World&) {});
  world.loadSceneNow("Night");
  EXPECT_FLOAT_EQ(settings.ambientIntensity, 0.2f);
  world.loadSceneNow("Plain");
  EXPECT_FLOAT_EQ(settings.ambientIntensity, defaultAmbient);
  EXPECT_FLOAT_EQ(settings.reflectionIntensity, 1);
  EXPECT_TRUE(settings.fog);
}

}  // namespace
}  // namespace gf
