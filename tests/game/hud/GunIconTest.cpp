#include "game/hud/GunIcon.h"
#include "game/weapons/ChangingGun.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/ui/IconLibrary.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace gf::game {
namespace {

// The picture beside the ammunition label follows the weapon in hand, keeps
// the layout's height in the picture's own proportions, and shows nothing for
// a weapon it has no picture of.
class GunIconTest : public ::testing::Test {
 protected:
  GunIconTest() {
    gf::Log::setEcho(false);
    gf::Log::clear();
    gf::IconLibrary::setFile(std::filesystem::path(GF_TEST_DIR) / ".." / "assets" / "ui" / "icons.json");
    switcher = world.createObject("Player").addComponent<ChangingGun>();
    gf::GameObject& hud = world.createObject("GunIcon");
    rect = hud.addComponent<gf::RectTransform>();
    rect->sizeDelta = {50, 40};
    image = hud.addComponent<gf::Image>();
    icon = hud.addComponent<GunIcon>();
    icon->pictures = {{"Glock", "Pistol"}, {"Hands_Grenade", "Grenade"}, {"M870", "NoSuchIcon"}};
  }
  ~GunIconTest() override { gf::IconLibrary::setFile({}); }

  void hold(const char* weapon) {
    switcher->CurrentAnimator.gameObjForAnimator = weapon ? &world.createObject(weapon) : nullptr;
    world.step(1.0f / 60);
  }

  gf::World world;
  ChangingGun* switcher = nullptr;
  gf::RectTransform* rect = nullptr;
  gf::Image* image = nullptr;
  GunIcon* icon = nullptr;
};

TEST_F(GunIconTest, FollowsTheWeaponInHand) {
  struct Case {
    const char* weapon;
    const char* icon;  // null: nothing shown
  };
  const Case cases[] = {
      {nullptr, nullptr},       {"Glock", "Pistol"}, {"Hands_Grenade", "Grenade"},
      {"SniperRifle", nullptr}, {"M870", nullptr},   {"Glock", "Pistol"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.weapon ? c.weapon : "(nothing)");
    hold(c.weapon);
    EXPECT_EQ(image->enabled(), c.icon != nullptr);
    if (!c.icon) continue;
    const auto expected = gf::IconLibrary::get(c.icon);
    ASSERT_TRUE(expected);
    EXPECT_EQ(image->sprite, expected);
    EXPECT_FLOAT_EQ(rect->sizeDelta.y, 40);
    EXPECT_NEAR(rect->sizeDelta.x, 40.0f * expected->width / expected->height, 1e-3f);
  }
  // Each fault is named once, with the weapon it is about.
  EXPECT_EQ(gf::Log::count("GunIcon lists no picture for the weapon 'SniperRifle'"), 1);
}

}  // namespace
}  // namespace gf::game
