/*
 * Checks the text CountAmmo writes into the Text on its own object. Ammo names the weapon to read,
 * and an active gunObjectForInfinity replaces the numbers with the infinity sign.
 */
#include "game/weapons/CountAmmo.h"

#include "WeaponWorld.h"
#include "game/common/WeaponAmmo.h"
#include "platform/ui/Text.h"

namespace gf::game {
namespace {

class CountAmmoTest : public testing::WeaponWorld {
 protected:
  CountAmmoTest() {
    gf::GameObject& hud = world.createObject("AmmoText");
    label = hud.addComponent<gf::Text>();
    label->text = "unchanged";
    counter = hud.addComponent<CountAmmo>();
    ammo = world.createObject("Pistol").addComponent<WeaponAmmo>();
    infinity = &world.createObject("InfinityIcon");
    // Starts hidden so that the first checks see the counts; the test shows it later to change the
    // form of the label.
    infinity->setActive(false);
    counter->gunObjectForInfinity = infinity;
  }

  gf::Text* label;
  CountAmmo* counter;
  WeaponAmmo* ammo;
  gf::GameObject* infinity;
};

TEST_F(CountAmmoTest, TheLabelShowsBulletsAndMagazinesOrInfinity) {
  frames(2);
  EXPECT_EQ(label->text, "unchanged") << "nothing to show before weapon switching sets Ammo";
  counter->Ammo = ammo;
  ammo->bulletCount = 7;
  ammo->Magazine = 2;
  frames(2);
  EXPECT_EQ(label->text, "Ammo: 7 / 2");
  infinity->setActive(true);
  frames(2);
  EXPECT_EQ(label->text, "Ammo: \u221e");
  // With the icon still shown, even an empty gun must not bring the numbers back.
  ammo->bulletCount = 0;
  frames(2);
  EXPECT_EQ(label->text, "Ammo: \u221e") << "whatever the counts";
}

TEST_F(CountAmmoTest, WithoutALabelItSaysSoOnce) {
  gf::GameObject& bare = world.createObject("NoLabel");
  bare.addComponent<CountAmmo>()->Ammo = ammo;
  // The missing label is met in several frames, yet the count must stay at one message.
  frames(5);
  EXPECT_EQ(gf::Log::count("has no Text label"), 1);
}

}  // namespace
}  // namespace gf::game
