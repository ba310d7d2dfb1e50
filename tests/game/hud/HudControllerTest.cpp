/*
 * Tests the HUD controller behind the on-screen buttons: finding the player and the usable guns,
 * changing guns, buying, healing, throwing, pausing and leaving for the home scene. A test puts
 * gun models and lock keys in place, then calls controller(), whose single frame runs the set-up
 * that reads them. Clicks then act on the profile counts, both health models, the shared
 * WeaponManager and the world's time scale. Opening a shop or the pause panel sets that scale to
 * 0, and a close, resume or home click brings it back to 1.
 */
#include "HudWorld.h"
#include "game/hud/Buttons_Controller.h"
#include "game/weapons/WeaponManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <string>
#include <vector>

namespace gf::game {
namespace {

using testing::HudWorld;

class HudController : public HudWorld {
 protected:
  HudController() {
    gf::GameObject& ui = world.createObject("UI");
    gf::GameObject& inGame = world.createObject("InGameUI", &ui);
    healthImage = world.createObject("Helth", &inGame).addComponent<gf::Image>();
    manager = world.createObject("WeaponHolderManager").addComponent<WeaponManager>();
    // Counts the throws and reports success, on which the controller takes a grenade from the
    // stock.
    setGrenadeThrowLink([this](gf::World&) {
      ++throws;
      return true;
    });
  }

  // The controller, created once the player is there, as the level starter
  // leaves it.
  Buttons_Controller& controller() {
    // Each call adds another HUD to the same world, and the panels go into its fields before the
    // frame that starts it.
    gf::GameObject& g = world.createObject("HUD");
    auto* hud = g.addComponent<Buttons_Controller>();
    hud->Pause_Gameobject = hidden("Pause");
    hud->Granade_Shop = hidden("GrenadeShop");
    hud->F_aid_Shop = hidden("FirstAidShop");
    hud->Warning_G = hidden("WarningG");
    hud->Warning_F = hidden("WarningF");
    hud->Coin1 = world.createObject("Coins").addComponent<gf::Text>();
    hud->BombTxt = world.createObject("Bombs").addComponent<gf::Text>();
    frames(1);
    return *hud;
  }
  gf::GameObject* hidden(const std::string& name) {
    gf::GameObject& g = world.createObject(name);
    g.setActive(false);
    return &g;
  }
  void models(std::initializer_list<const char*> names) {
    for (const char* n : names) world.createObject(n, holder);
  }

  gf::Image* healthImage = nullptr;
  WeaponManager* manager = nullptr;
  int throws = 0;
};

// The Glock needs no key; keys 2, 3 and 4 free the M870, the MP5K and the AKM when they hold 1.
// Key 3 is missing here, so 3 of the 4 guns are usable.
TEST_F(HudController, SetUpFindsThePlayerAndTheGunsItMayUse) {
  models({"Glock", "M870", "MP5K", "AKM"});
  prefs().setInt("Lock_Gun_2", 1);
  prefs().setInt("Lock_Gun_4", 1);
  Buttons_Controller& hud = controller();
  EXPECT_EQ(hud.Player.get(), holder);
  EXPECT_EQ(hud.Player_Prefab.get(), player);
  EXPECT_EQ(hud.Guns.size(), 4u);
  ASSERT_EQ(hud.Usable_Gun_List.size(), 3u);
  EXPECT_EQ(hud.Usable_Gun_List[1]->name, "M870");
  EXPECT_EQ(hud.Usable_Gun_List[2]->name, "AKM");
  EXPECT_FALSE(hud.MP5K) << "still locked";
  EXPECT_EQ(hud.CurrentWeapon.get(), hud.Glock.get());
  EXPECT_EQ(gf::Log::count("Player found"), 1);
  // The level starter runs it again: the lists are added to, never cleared,
  // and every entry of the doubled gun list is tested again.
  hud.SetUp();
  EXPECT_EQ(hud.Guns.size(), 8u);
  // The first run left 3. The second tests 8 entries, of which the MP5K fails twice, and adds 6,
  // for 9 in total.
  EXPECT_EQ(hud.Usable_Gun_List.size(), 3u + 6u);
}

TEST_F(HudController, TheGunChangeNamesTheKindLeftAndTheKindEntered) {
  models({"Glock"});
  Buttons_Controller& pistolOnly = controller();
  for (int click = 0; click < 3; ++click) {
    // With one usable gun the cycle lands on the Glock again. Entering the Glock names the AKM as
    // the kind left, though no AKM is in the scene, while the object left is the Glock itself.
    pistolOnly.____Change_Gun_Click();
    EXPECT_EQ(manager->primaryWeapon, Weapon::AKM);
    EXPECT_EQ(manager->secondaryWeapon, Weapon::Glock);
    EXPECT_EQ(manager->primaryWeaponGO.get(), pistolOnly.Glock.get());
    EXPECT_TRUE(manager->changeGun);
  }

  models({"M870", "MP5K", "AKM"});
  for (const char* key : {"Lock_Gun_2", "Lock_Gun_3", "Lock_Gun_4"}) prefs().setInt(key, 1);
  Buttons_Controller& allFour = controller();
  ASSERT_EQ(allFour.Usable_Gun_List.size(), 4u);
  const struct {
    Weapon primary, secondary;
    const char* entered;
  } cycle[] = {{Weapon::Glock, Weapon::M870, "M870"},
               {Weapon::M870, Weapon::MP5K, "MP5K"},
               {Weapon::MP5K, Weapon::AKM, "AKM"},
               {Weapon::AKM, Weapon::Glock, "Glock"}};
  for (const auto& step : cycle) {
    SCOPED_TRACE(step.entered);
    // Nothing here lowers the flag between clicks, so it is reset to show that this click raises
    // it.
    manager->changeGun = false;
    allFour.____Change_Gun_Click();
    EXPECT_EQ(manager->primaryWeapon, step.primary);
    EXPECT_EQ(manager->secondaryWeapon, step.secondary);
    EXPECT_EQ(manager->secondaryWeaponGO->name, step.entered);
    EXPECT_EQ(allFour.CurrentWeapon->name, step.entered);
    EXPECT_TRUE(allFour.CurrentWeapon->activeSelf());
    EXPECT_TRUE(manager->changeGun);
  }
}

TEST_F(HudController, APurchaseTakesOneHundredCoinsOrWarns) {
  const struct {
    const char* name;
    int coins;
    bool grenade;
    int coinsLeft;
    int stockAdded;
    bool warned;
  } cases[] = {
      {"a grenade for exactly 100", 100, true, 0, 1, false},
      {"99 coins buy no grenade", 99, true, 99, 0, true},
      {"a kit for exactly 100", 100, false, 0, 1, false},
      {"99 coins buy no kit", 99, false, 99, 0, true},
  };
  Buttons_Controller& hud = controller();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    hud.Warning_G->setActive(false);
    hud.Warning_F->setActive(false);
    prefs().setInt("Doller", c.coins);
    prefs().setInt("BOMB_POWER", 2);
    prefs().setInt("FIRST_AID_KIT", 2);
    if (c.grenade)
      hud.___________Buy_Grande();
    else
      hud.___________Buy_First_AID();
    // At 100 coins the price leaves 0 and the stock goes from 2 to 3; at 99 both stay as they are
    // and the warning for that item appears.
    EXPECT_EQ(prefs().getInt("Doller"), c.coinsLeft);
    EXPECT_EQ(prefs().getInt(c.grenade ? "BOMB_POWER" : "FIRST_AID_KIT"), 2 + c.stockAdded);
    EXPECT_EQ(prefs().getInt(c.grenade ? "FIRST_AID_KIT" : "BOMB_POWER"), 2);
    EXPECT_EQ((c.grenade ? hud.Warning_G : hud.Warning_F)->activeSelf(), c.warned);
    // Outlasts the three seconds a warning stays up, so a hide still due from this case cannot
    // fall into the next.
    seconds(3.1f);
  }
  EXPECT_EQ(hud.Coin1->text, "99") << "the labels follow the profile";
}

TEST_F(HudController, AWarningUnderAnOpenShopWaitsForThreeSecondsOfRunningTime) {
  prefs().setInt("BOMB_POWER", 0);
  prefs().setInt("Doller", 99);
  Buttons_Controller& hud = controller();
  hud.____Bomb_Click();
  EXPECT_TRUE(hud.Granade_Shop->activeSelf());
  EXPECT_EQ(world.time().timeScale, 0);
  hud.___________Buy_Grande();
  // These 5 seconds pass at time scale 0 and count for nothing; the three seconds are used up only
  // after the close, at 2.9 + 0.2 = 3.1.
  seconds(5);
  EXPECT_TRUE(hud.Warning_G->activeSelf());
  hud.____Close_Buy_G(hud.Granade_Shop);
  EXPECT_FALSE(hud.Granade_Shop->activeSelf());
  EXPECT_EQ(world.time().timeScale, 1);
  seconds(2.9f);
  EXPECT_TRUE(hud.Warning_G->activeSelf());
  seconds(0.2f);
  EXPECT_FALSE(hud.Warning_G->activeSelf());
}

TEST_F(HudController, FirstAidAboveNinetyNineBlinksAndAtNinetyNineHeals) {
  Buttons_Controller& hud = controller();
  prefs().setInt("FIRST_AID_KIT", 1);
  body->health = 99.5f;
  hud.____First_AID_Kit_Click();
  EXPECT_EQ(prefs().getInt("FIRST_AID_KIT"), 1);
  EXPECT_EQ(gf::Log::count("health is already full"), 1);
  EXPECT_FLOAT_EQ(healthImage->color.a, 0.5f);
  // The alpha alternates between 0.5 and 1 every 0.2 s, starting with 0.5 at the click. The checks
  // fall at 0.1 s (first setting), 0.3 s (second), 1.3 s (seventh) and 1.5 s, after the end.
  seconds(0.1f);
  EXPECT_FLOAT_EQ(healthImage->color.a, 0.5f);
  seconds(0.2f);
  EXPECT_FLOAT_EQ(healthImage->color.a, 1);
  seconds(1.0f);
  EXPECT_FLOAT_EQ(healthImage->color.a, 0.5f) << "the seventh setting, 1.2 s in";
  seconds(0.2f);
  EXPECT_FLOAT_EQ(healthImage->color.a, 1) << "the blink lasts 1.4 s and ends opaque";

  body->health = 99;
  health->health = 60;
  hud.____First_AID_Kit_Click();
  EXPECT_EQ(prefs().getInt("FIRST_AID_KIT"), 0);
  EXPECT_FLOAT_EQ(body->health, 100);
  EXPECT_EQ(health->health, 100);

  body->health = 50;
  hud.____First_AID_Kit_Click();
  EXPECT_TRUE(hud.F_aid_Shop->activeSelf());
  EXPECT_EQ(world.time().timeScale, 0);
  EXPECT_FLOAT_EQ(body->health, 50);
}

TEST_F(HudController, TheLastGrenadeIsThrownAndTheNextClickOpensTheShop) {
  prefs().setInt("BOMB_POWER", 1);
  Buttons_Controller& hud = controller();
  hud.____Bomb_Click();
  EXPECT_EQ(throws, 1);
  EXPECT_EQ(prefs().getInt("BOMB_POWER"), 0);
  EXPECT_FALSE(hud.Granade_Shop->activeSelf());
  // The stock is now 0, so this click opens the shop without calling the link, and the count does
  // not drop below 0.
  hud.____Bomb_Click();
  EXPECT_EQ(throws, 1);
  EXPECT_TRUE(hud.Granade_Shop->activeSelf());
  EXPECT_EQ(world.time().timeScale, 0);
  EXPECT_EQ(prefs().getInt("BOMB_POWER"), 0);
}

TEST_F(HudController, AGrenadeWithNothingToThrowItIsKept) {
  prefs().setInt("BOMB_POWER", 1);
  // Has to replace the fixture's link, which reports success. A false result leaves the grenade in
  // stock and logs the miss.
  setGrenadeThrowLink([](gf::World&) { return false; });
  Buttons_Controller& hud = controller();
  hud.____Bomb_Click();
  EXPECT_EQ(prefs().getInt("BOMB_POWER"), 1);
  EXPECT_EQ(gf::Log::count("no grenade thrown"), 1);
}

// Under the failure panel the HUD's buttons are still on screen: a kit must
// not raise the dead, nor a grenade or a gun change act for them. Either
// health model running out is death; pausing still works.
TEST_F(HudController, ADeadPlayerGetsNoKitNoGrenadeAndNoGunChange) {
  models({"Glock"});
  for (const char* model : {"HealthManager", "Health"}) {
    SCOPED_TRACE(model);
    Buttons_Controller& hud = controller();
    // Both are filled first, so that just one model is at 0 in each pass.
    body->health = 100;
    health->health = 100;
    if (std::string(model) == "HealthManager")
      body->health = 0;
    else
      health->health = 0;
    prefs().setInt("FIRST_AID_KIT", 2);
    prefs().setInt("BOMB_POWER", 2);
    manager->changeGun = false;
    hud.____First_AID_Kit_Click();
    hud.____Bomb_Click();
    hud.____Change_Gun_Click();
    EXPECT_EQ(prefs().getInt("FIRST_AID_KIT"), 2);
    EXPECT_TRUE(body->IsDead() || health->health <= 0) << "still dead";
    // A kit would set both models to 100, so the lower of the two shows whether one was used.
    EXPECT_LE(std::min(body->health, static_cast<float>(health->health)), 0);
    EXPECT_EQ(prefs().getInt("BOMB_POWER"), 2);
    EXPECT_EQ(throws, 0);
    EXPECT_FALSE(manager->changeGun);
    // With nothing in stock no shop opens either.
    prefs().setInt("FIRST_AID_KIT", 0);
    prefs().setInt("BOMB_POWER", 0);
    hud.____First_AID_Kit_Click();
    hud.____Bomb_Click();
    EXPECT_FALSE(hud.F_aid_Shop->activeSelf());
    EXPECT_FALSE(hud.Granade_Shop->activeSelf());
    EXPECT_EQ(world.time().timeScale, 1);
    hud.__________pause();
    EXPECT_EQ(world.time().timeScale, 0);
    hud.pause____Resume();
  }
}

TEST_F(HudController, PauseHoldsTheGameAndHomeLeavesItRunning) {
  bool homeBuilt = false;
  world.registerScene("Home", 0, [&](gf::World&) { homeBuilt = true; });
  Buttons_Controller& hud = controller();
  hud.__________pause();
  EXPECT_TRUE(hud.Pause_Gameobject->activeSelf());
  EXPECT_EQ(world.time().timeScale, 0);
  hud.pause____Resume();
  EXPECT_FALSE(hud.Pause_Gameobject->activeSelf());
  EXPECT_EQ(world.time().timeScale, 1);

  hud.__________pause();
  // No resume comes first, so the home click itself has to restore the time scale.
  hud.pause____HOME();
  EXPECT_EQ(world.time().timeScale, 1) << "the menus never start paused";
  // The world gets a frame to change scenes before the result is checked.
  frames(1);
  EXPECT_TRUE(homeBuilt);
  EXPECT_EQ(world.activeSceneName(), "Home");
}

}  // namespace
}  // namespace gf::game
