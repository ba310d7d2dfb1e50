/*
 * Plays through the gun shop in the real home scene: tapping tiles, confirming purchases,
 * equipping and upgrading, then reading back the stored flags, the per-gun records and what the
 * tiles and buttons show. A tap chooses the gun that the later confirm, equip and upgrade calls
 * act on, so it has to come first. Tiles are numbered by slot from 0, while upgrade records are
 * keyed by gun number from 1, and some slots share a record. Tile marks, labels and stat bars are
 * checked after a frame where the controllers refresh them on a step.
 */
#include "HomeWorld.h"
#include "content/Scenes.h"
#include "game/menus/Button_Controllers.h"
#include "game/menus/GunStatDisplay.h"
#include "game/menus/Guns_Controller_Pistol.h"
#include "game/menus/Guns_Controller_SMG.h"
#include "game/menus/Guns_Controller_Shotgun.h"
#include "game/menus/Guns_Level_Controller.h"
#include "game/menus/Selected_Gun.h"
#include "platform/app/AppServices.h"
#include "platform/app/LocalAdProvider.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioService.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/input/InputService.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using gf::game::Guns_Level_Controller;
using gf::game::GunStatDisplay;
using gf::game::Selected_Gun;

// The home scene as the game builds it, on a fresh profile, with the shop's
// prices as shipped.
class GunShop : public HomeWorld {
 protected:
  void SetUp() override {
    HomeWorld::SetUp();
    // A failed ASSERT in the base only returns from the base's own function. Without this check
    // the code below would go on to use a scene that never loaded.
    if (HasFatalFailure()) return;
    shop = Selected_Gun::instance.get();
    upgrades = Guns_Level_Controller::instance.get();
    menu = gf::game::Button_Controllers::instance.get();
    ASSERT_NE(shop, nullptr);
    ASSERT_NE(upgrades, nullptr);
    ASSERT_NE(menu, nullptr);
  }
  bool shown(const gf::ObjRef& g) const { return g && g->activeSelf(); }
  // The children of a tile are addressed by position: 0 is the highlight frame, 1 the lock and 2
  // the equipped mark. Reordering them in the scene breaks these checks.
  bool tileChild(int slot, int child) const {
    return shop->gunsObjects[slot]->children()[child]->activeSelf();
  }
  // A tap on a gun tile, as the scene binds it.
  void tap(int slot) { shop->gunsObjects[slot]->getComponent<gf::Button>()->invokeClick(); }
  // Neither confirmation call takes a slot; they act on the gun tapped last, hence the tap first.
  // The second call is the "yes" that charges the coins.
  void buy(int slot) {
    tap(slot);
    shop->OpenConformation();
    shop->Conformation_YES();
  }
  // Joins the two ownership flags of a slot as bought/equipped. A missing key becomes "-", which
  // keeps a flag never written apart from one stored as "False".
  std::string flags(int slot) {
    auto text = [&](const std::string& key) { return store().hasKey(key) ? store().getString(key) : "-"; };
    return text("IsBought" + std::to_string(slot)) + "/" + text("IsActive" + std::to_string(slot));
  }

  Selected_Gun* shop = nullptr;
  Guns_Level_Controller* upgrades = nullptr;
  gf::game::Button_Controllers* menu = nullptr;

 private:
  std::unique_ptr<gf::PreferenceStore> store_;
};

TEST_F(GunShop, AFreshProfileShowsThePistolEquippedAndEveryOtherGunLocked) {
  // The equipped gun and the gun being looked at are separate values, and they agree here only
  // because nothing has been tapped yet.
  EXPECT_EQ(shop->GetCurrentActiveGun(), 0);
  EXPECT_EQ(shop->currentSelectedGun, 0);
  EXPECT_TRUE(tileChild(0, 0)) << "the pistol's tile is highlighted";
  EXPECT_TRUE(tileChild(0, 2)) << "and marked as equipped";
  for (int s = 1; s < 6; ++s) {
    EXPECT_FALSE(tileChild(s, 0)) << s;
    EXPECT_TRUE(tileChild(s, 1)) << "locked " << s;
    EXPECT_FALSE(tileChild(s, 2)) << s;
  }
  EXPECT_TRUE(shown(shop->Gun_1));
  EXPECT_FALSE(shown(shop->Gun_2));
  EXPECT_TRUE(shop->__Pistol->enabled());
  EXPECT_FALSE(shop->__ShotGun->enabled());
  EXPECT_FALSE(shown(shop->BuyButton));
  EXPECT_FALSE(shown(shop->eqipeButton));
  // The pistol is upgraded in the shop like any owned gun.
  EXPECT_TRUE(shown(shop->UpgradeButton));
  // An upgrade costs a tenth of the gun's own price, in whole coins.
  EXPECT_EQ(shop->upgradePrice->text, std::to_string(shop->GunItems[0] / 10));
}

// Buying and equipping: who owns what, who is equipped, what the buttons offer.
TEST_F(GunShop, BuyingWritesTheFlagsAndEquippingMovesTheOneEquippedGun) {
  // Holding exactly the price shows that an equal balance is enough, and the balance then has to
  // end at 0.
  const int price = shop->GunItems[2];
  store().setInt("Doller", price);
  buy(2);
  EXPECT_EQ(store().getInt("Doller"), 0);
  // Buying does not equip: the gun becomes owned while the pistol keeps the equipped flag until
  // the equip button is clicked.
  EXPECT_EQ(flags(2), "True/False");
  EXPECT_EQ(store().getInt("Purchase_Success2"), 1);
  EXPECT_EQ(store().getInt("price2"), price);
  EXPECT_FALSE(tileChild(2, 1)) << "unlocked";
  EXPECT_FALSE(shown(shop->BuyButton));
  EXPECT_TRUE(shown(shop->eqipeButton));
  EXPECT_TRUE(shown(shop->UpgradeButton));
  EXPECT_TRUE(tileChild(2, 0)) << "the frame stays on the gun bought";

  shop->EquipButtonClick();
  EXPECT_EQ(flags(0), "True/False");
  EXPECT_EQ(flags(2), "True/True");
  EXPECT_EQ(shop->GetCurrentActiveGun(), 2);
  EXPECT_FALSE(shown(shop->eqipeButton));
  // The stored flags and the equip button have already changed within the click; the equipped
  // marks on the tiles are looked at after a frame.
  frame();
  EXPECT_TRUE(tileChild(2, 2));
  EXPECT_FALSE(tileChild(0, 2));

  // Buying a second gun leaves the equipped one equipped.
  store().setInt("Doller", shop->GunItems[1]);
  buy(1);
  EXPECT_EQ(flags(1), "True/False");
  EXPECT_EQ(shop->GetCurrentActiveGun(), 2);

  // The confirmation on the pistol, or on a gun owned already, charges nothing.
  store().setInt("Doller", 50000);
  buy(0);
  buy(2);
  EXPECT_EQ(store().getInt("Doller"), 50000);
  EXPECT_EQ(flags(0), "True/False");
}

TEST_F(GunShop, TooFewCoinsOpenTheCoinShopAndChangeNothing) {
  // One coin below the price is the closest balance that must be refused.
  store().setInt("Doller", shop->GunItems[3] - 1);
  buy(3);
  EXPECT_TRUE(menu->isCoinShopOpen);
  EXPECT_EQ(store().getInt("Doller"), shop->GunItems[3] - 1);
  // The refusal writes neither flag, not even "False", so the profile looks as if the gun had
  // never been tried.
  EXPECT_EQ(flags(3), "-/-");
  EXPECT_FALSE(store().hasKey("price3"));
  EXPECT_EQ(gf::Log::count("Not enough coin..."), 1);
  EXPECT_TRUE(tileChild(3, 1));
  EXPECT_TRUE(shown(shop->BuyButton));
  EXPECT_FALSE(shown(shop->eqipeButton));
}

TEST_F(GunShop, ANotOwnedFlagIsNeverOfferedForEquipping) {
  // The two keys contradict each other on purpose: one says not bought, the other records a
  // successful purchase. The first has to win, both for the buttons offered and for the equip
  // operation, which is called directly although its button is hidden.
  store().setString("IsBought4", "False");
  store().setInt("Purchase_Success4", 1);
  tap(4);
  EXPECT_TRUE(shown(shop->BuyButton));
  EXPECT_FALSE(shown(shop->eqipeButton));
  shop->EquipButtonClick();
  EXPECT_EQ(flags(4), "False/-");
  EXPECT_EQ(shop->GetCurrentActiveGun(), 0);
}

// The stat display: filler, upgrade button and bars from the stored record.
TEST_F(GunShop, TheDisplayDrawsTheStoredRecord) {
  GunStatDisplay& d = *shop->__Pistol.get();
  struct Case {
    int level;
    float filler;  // after a first frame at level 1
    bool upgradable;
  };
  // From level 1 to 5 the filler is level / 5, so level 3 gives 0.6. Levels 6 and 0 lie outside
  // that range and leave the filler at the 0.2 drawn for level 1. The progress image follows the
  // level itself, capped at full: 1.0 for level 6 and 0 for level 0. Upgrading stops from level 5
  // on.
  const Case cases[] = {
      {1, 0.2f, true}, {3, 0.6f, true}, {5, 1.0f, false}, {6, 0.2f, false}, {0, 0.2f, true}};
  for (const Case& c : cases) {
    // Every row starts from a frame drawn at level 1. Without it the row for level 6 would inherit
    // the full filler of the row for level 5 instead of 0.2.
    store().setInt("1_GunLevel", 1);
    frame();
    store().setInt("1_GunLevel", c.level);
    frame();
    EXPECT_FLOAT_EQ(d.fillerImg->fillAmount(), c.filler) << "level " << c.level;
    EXPECT_EQ(d.upgradeButton->interactable, c.upgradable) << "level " << c.level;
    EXPECT_FLOAT_EQ(d.GunLevel_Progress_Image->fillAmount(), std::min(c.level / 5.f, 1.f)) << c.level;
  }

  // The recoil bar is full at a recoil of a tenth of its scale.
  tap(1);
  GunStatDisplay& shotgun = *shop->__ShotGun.get();
  // All three bars come from a recoil of 0.9. A scale of 10 is full at 1.0 and gives 0.9, a scale
  // of 9 is full at 0.9 and gives 1, and a scale of 20 is full at 2.0 and gives 0.45.
  for (auto [scale, bar] : {std::pair{10.f, 0.9f}, std::pair{9.f, 1.f}, std::pair{20.f, 0.45f}}) {
    shotgun.Max_Recoil = scale;
    frame();
    EXPECT_FLOAT_EQ(shotgun.Recoil_Progress_Image->fillAmount(), bar) << scale;
  }
  shotgun.Max_Damage = 0;
  frame();
  EXPECT_FLOAT_EQ(shotgun.Damage_Progress_Image->fillAmount(), 0) << "a scale of 0 shows empty";

  // Two displays of one class read their own gun numbers.
  gf::GameObject& extra = world.createObject("Extra");
  // A second display of the same class as the shop's, set to another gun number. Writing 18 into
  // the record of gun 3 must show up in the shop's display and leave this one at its own 20.
  auto* gunFive = extra.addComponent<gf::game::Guns_Controller_SMG>();
  gunFive->Guns_ID = 5;
  store().setInt("3_Damage", 18);
  frame();
  EXPECT_EQ(gunFive->Min_Damage, 20);
  EXPECT_EQ(shop->__SMG2->Guns_ID, 3) << "the second sub-machine gun shows the branch it is upgraded on";
  tap(4);
  frame();
  EXPECT_EQ(shop->__SMG2->Min_Damage, 18);
}

// What each upgrade level writes, per branch, and where slots 4 and 5 go.
TEST_F(GunShop, EachUpgradeWritesItsBranchRecord) {
  // The slot is the tile tapped and the gun is the number that prefixes the stored keys. Slots 4
  // and 5 write to guns 3 and 4, the same records as slots 2 and 3.
  struct Row {
    int slot, gun, level, damage, magazine, reload, maxAmmo, range;
    float recoil;
    int steady, nextPrice;
  };
  // Row order matters, because each upgrade starts from the level the previous row stored. Gun 3
  // climbs from 2 to 5 through slots 2, 4, 2 and 4, which shows that both tiles move one shared
  // record.
  const Row rows[] = {
      {0, 1, 2, 15, 15, 0, 1, 60, 0.5f, 1, 400},   {0, 1, 3, 15, 15, 0, 2, 70, 0.5f, 2, 600},
      {0, 1, 4, 16, 15, 1, 3, 80, 0.5f, 3, 800},   {0, 1, 5, 16, 15, 1, 4, 90, 0.5f, 4, 1000},
      {1, 2, 2, 15, 8, 1, 1, 60, 0.9f, 1, 300},    {1, 2, 3, 15, 8, 1, 2, 70, 0.9f, 2, 600},
      {1, 2, 4, 16, 9, 2, 3, 80, 0.9f, 3, 900},    {1, 2, 5, 16, 9, 2, 4, 90, 1.0f, 4, 1200},
      {2, 3, 2, 15, 25, 0, 1, 100, 0.4f, 1, 400},  {4, 3, 3, 16, 25, 0, 2, 100, 0.4f, 2, 800},
      {2, 3, 4, 17, 30, 1, 3, 100, 0.4f, 3, 1200}, {4, 3, 5, 18, 30, 1, 4, 150, 0.5f, 4, 1600},
      {3, 4, 2, 25, 30, 0, 1, 200, 0.6f, 1, 500},  {5, 4, 3, 25, 30, 0, 2, 200, 0.6f, 2, 1000},
      {5, 4, 4, 25, 30, 1, 3, 300, 0.6f, 3, 1500}, {3, 4, 5, 30, 35, 1, 4, 300, 0.6f, 4, 2000},
  };
  // Unlocking directly bypasses the purchase, so the coins set next are spent on upgrades alone.
  // The pistol in slot 0 is owned already.
  for (int s = 1; s < 6; ++s) shop->_UnlockGun(s, true, false);
  store().setInt("Doller", 100000);
  for (const Row& r : rows) {
    tap(r.slot);
    frame();  // the price label follows the gun looked at
    const int coins = store().getInt("Doller");
    upgrades->Level_Up();
    const std::string n = std::to_string(r.gun);
    SCOPED_TRACE("slot " + std::to_string(r.slot) + " level " + std::to_string(r.level));
    // The charge is a tenth of the price of the slot tapped, the same at every level. The stored
    // display price climbs with the level and is checked separately below.
    EXPECT_EQ(store().getInt("Doller"), coins - shop->GunItems[r.slot] / 10);
    EXPECT_EQ(store().getInt(n + "_GunLevel"), r.level);
    EXPECT_EQ(store().getInt(n + "_Damage"), r.damage);
    EXPECT_EQ(store().getInt(n + "_BulletPerMag"), r.magazine);
    EXPECT_EQ(store().getInt(n + "_Upgread_Reload"), r.reload);
    EXPECT_EQ(store().getInt(n + "_Upgread_Max_Ammo"), r.maxAmmo);
    EXPECT_EQ(store().getInt(n + "_Range"), r.range);
    EXPECT_FLOAT_EQ(store().getFloat(n + "_Recoil"), r.recoil);
    EXPECT_EQ(store().getInt(n + "_Steady"), r.steady);
    EXPECT_EQ(store().getInt("Last_Display_Price_Gun_" + n), r.nextPrice);
  }
  // Gun numbers 5 and 6 keep their first records.
  EXPECT_EQ(store().getInt("5_GunLevel"), 1);
  EXPECT_EQ(store().getInt("6_GunLevel"), 1);
  EXPECT_EQ(store().getInt("5_Damage"), 20);
  EXPECT_EQ(store().getInt("6_Damage"), 14);
  EXPECT_EQ(gf::Log::count("22222222222"), 4);
  // At level 5 the upgrade button stops.
  tap(0);
  frame();
  EXPECT_FALSE(shop->__Pistol->upgradeButton->interactable);
}

TEST_F(GunShop, AnUpgradeWithTooFewCoinsOpensTheCoinShopAndChangesNothing) {
  // The frame fills in the price label, which is compared before the upgrade is tried.
  frame();
  const int price = shop->GunItems[0] / 10;
  EXPECT_EQ(upgrades->Level_Up_Price->text, std::to_string(price));
  store().setInt("Doller", price - 1);
  upgrades->Level_Up();
  EXPECT_TRUE(menu->isCoinShopOpen);
  EXPECT_EQ(store().getInt("Doller"), price - 1);
  EXPECT_EQ(store().getInt("1_GunLevel"), 1);
  // The refused upgrade also leaves the stored display price at its first value of 200.
  EXPECT_EQ(store().getInt("Last_Display_Price_Gun_1"), 200);
}

TEST_F(GunShop, AnUpgradeFollowsTheStoredLevelNotAnOldDisplay) {
  // The second entry is looked at: the sub-machine gun's own display, on
  // the upgrades' gun button, was never switched on and holds no level.
  shop->_UnlockGun(4, true, false);
  store().setInt("3_GunLevel", 3);
  store().setInt("Doller", 10000);
  tap(4);
  frame();
  upgrades->Level_Up();
  // One step up from the stored 3 gives level 4 and its damage of 17, the same as the gun 3 row
  // for level 4 in the table above. A level taken from the idle display would end elsewhere.
  EXPECT_EQ(store().getInt("3_GunLevel"), 4);
  EXPECT_EQ(store().getInt("3_Damage"), 17);
}

}  // namespace
