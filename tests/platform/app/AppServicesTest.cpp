/*
 * Exercises the application services without a device: which addresses may be opened, how quitting
 * reaches the world, and which clock is used. Each test that needs the service adds it to a fresh
 * World.
 */
#include "platform/app/AppServices.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

#include <gtest/gtest.h>

namespace gf {
namespace {

TEST(AppServices, OnlyWebAddressesAreOpened) {
  struct Case {
    const char* url;
    bool ok;
  };
  // The scheme is matched without regard to case and must be http or https. A host is required,
  // and spaces or line breaks are refused.
  for (const Case& c : std::vector<Case>{
           {"https://play.google.com/store/apps/details?id=com.gravefire.game", true},
           {"HTTP://example.com", true},
           {"file:///etc/passwd", false},
           {"javascript:alert(1)", false},
           {"https://", false},
           {"https:///path", false},
           {"https://exa mple.com", false},
           {"https://example.com/\n; rm -rf ~", false},
           {"", false},
       })
    EXPECT_EQ(AppServices::isOpenableUrl(c.url), c.ok) << c.url;
}

TEST(AppServices, HeadlessOpenOnlyLogs) {
  World world;
  auto& app = world.addService<AppServices>();
  Log::clear();
  EXPECT_TRUE(app.openUrl("https://example.com/privacy"));
  EXPECT_EQ(Log::count("open url https://example.com/privacy"), 1);
  // A refused address returns false and leaves an error as the newest log line.
  EXPECT_FALSE(app.openUrl("ftp://example.com"));
  EXPECT_EQ(Log::lines().back().level, LogLevel::Error);
}

TEST(AppServices, QuitAsksTheWorldAndIdentifierHasItsDefault) {
  World world;
  auto& app = world.addService<AppServices>();
  EXPECT_EQ(app.identifier(), "com.gravefire.game");
  EXPECT_FALSE(world.quitRequested());
  app.quit();
  EXPECT_TRUE(world.quitRequested());
}

TEST(AppServices, HeadlessClockFollowsTheWorldsRealTime) {
  World world;
  auto& app = world.addService<AppServices>();
  const double t0 = app.clockSeconds();
  // With game time frozen, the full 0.5 s step must still count.
  world.time().timeScale = 0;
  world.step(0.5f);
  EXPECT_DOUBLE_EQ(app.clockSeconds() - t0, 0.5);
}

}  // namespace
}  // namespace gf
