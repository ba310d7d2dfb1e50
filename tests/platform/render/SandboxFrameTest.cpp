// The sandbox is the renderer's own test scene: one offscreen frame of it
// must show something. No pixel comparisons; only that the frame is not blank.
#include "content/sandbox/SandboxScene.h"

#include "platform/anim/AnimationService.h"
#include "platform/core/World.h"
#include "platform/input/InputService.h"
#include "platform/particles/ParticleService.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UiService.h"

#include <gtest/gtest.h>

#include <set>

namespace gf {
namespace {

TEST(SandboxFrame, OneOffscreenFrameOfTheSandboxIsNotBlank) {
  World world;
  world.addService<InputService>();
  world.addService<AnimationService>();
  world.addService<ParticleService>();
  world.addService<UiService>();
  world.addService<RenderSettings>();
  RendererOptions o;
  o.offscreen = true;
  o.width = 320;
  o.height = 180;
  Renderer& renderer = world.addService<Renderer>(o);
  // A machine without a usable GL context skips the test, so a pass there says nothing about
  // drawing.
  if (!renderer.ok()) GTEST_SKIP() << "no offscreen GL context here: " << renderer.error();

  content::registerSandboxScene(world);
  ASSERT_TRUE(world.loadSceneNow("Sandbox"));
  // Thirty steps of 1/60 make half a second of game time before the pixels are read.
  for (int i = 0; i < 30; ++i) world.step(1.f / 60.f);

  std::vector<unsigned char> rgba;
  int w = 0, h = 0;
  ASSERT_TRUE(renderer.readPixels(rgba, w, h));
  ASSERT_EQ(rgba.size(), static_cast<size_t>(w) * h * 4);
  std::set<int> shades;
  // Samples every seventh pixel, 28 bytes apart, and keeps the top five bits of red, green and
  // blue, so 200 and 207 both count as 25. Tiny differences therefore add no shades, and a frame
  // of one flat colour yields a single entry, far below the 50 required.
  for (size_t i = 0; i + 3 < rgba.size(); i += 4 * 7)
    shades.insert((rgba[i] >> 3) << 10 | (rgba[i + 1] >> 3) << 5 | (rgba[i + 2] >> 3));
  EXPECT_GT(shades.size(), 50u) << "a lit scene with figures, particles and a panel has many shades";
  EXPECT_GT(renderer.stats().drawCalls, 0);
  EXPECT_GT(renderer.stats().uiQuads, 0);
}

}  // namespace
}  // namespace gf
