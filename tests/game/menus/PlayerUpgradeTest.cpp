/*
 * Exercises the player upgrade popup from choosing a tile to the coins, levels and stocks left in
 * the profile. A test prepares the profile through store(), chooses an item, buys it, then reads
 * back both the stored values and the labels. Choosing comes first because the purchase acts on
 * the item chosen last. Where a test changes the selected gun or its ownership directly in the
 * store, it steps a frame before relying on the change.
 */
#include "HomeWorld.h"
#include "content/Scenes.h"
#include "game/menus/Button_Controllers.h"
#include "game/menus/Info_Ability.h"
#include "game/menus/Item_Ability.h"
#include "platform/app/AppServices.h"
#include "platform/app/LocalAdProvider.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioService.h"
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

using gf::game::Button_Controllers;
using gf::game::Info_Ability;
using gf::game::Item_Ability;

// The home scene as the game builds it, on a fresh profile, with the player
// upgrade popup open; items are chosen and bought through its buttons.
class PlayerUpgrade : public HomeWorld {
 protected:
  void SetUp() override {
    HomeWorld::SetUp();
    // A fatal assertion in the base SetUp returns only from that function, so without this check
    // the click would run on a half-built scene.
    if (HasFatalFailure()) return;
    click("Canvas/MainMenu/Side/Upgrade");
    info = Info_Ability::instance.get();
    items = Item_Ability::instance.get();
    ASSERT_TRUE(info && items);
  }
  void choose(const char* item) { click(std::string("Canvas/Popups/PlayerUpgrade/Body/Items/") + item); }
  // Calls the handler directly instead of clicking, so a test can attempt a purchase even while
  // the button is off and see that the handler itself refuses.
  void buy() { info->Upgread_Click(); }
  bool buyable() const { return info->BuyBtn->interactable; }
  std::string text(const gf::Ref<gf::Text>& t) const { return t->text; }

  Info_Ability* info = nullptr;
  Item_Ability* items = nullptr;
};

struct AbilityCase {
  // Makes a failing case print its tile name instead of the raw bytes of the struct.
  friend std::ostream& operator<<(std::ostream& out, const AbilityCase& c) { return out << c.tile; }
  const char* tile;
  const char* levelKey;
  const char* effectKey;
  // Selects the typed getter for effectKey: Health keeps its effect as a float, the other two as
  // an int.
  bool floatEffect;
  float level2, level3;
  const char* title;
};

// The fixture already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class AbilityToTheTop : public PlayerUpgrade, public ::testing::WithParamInterface<AbilityCase> {};

TEST_P(AbilityToTheTop, TwoStepsOfAThousandReachLevelThreeAndItsValue) {
  const AbilityCase c = GetParam();
  // Enough for two steps of 1000, with 500 left over.
  store().setInt("Doller", 2500);
  choose(c.tile);
  EXPECT_EQ(text(info->Purchase_Item_Name), c.title);
  EXPECT_EQ(text(info->Coin_Text), "1000");
  EXPECT_TRUE(buyable());
  const auto effect = [&] {
    return c.floatEffect ? store().getFloat(c.effectKey) : static_cast<float>(store().getInt(c.effectKey));
  };
  const float steps[] = {c.level2, c.level3};
  // Levels start at 1, so pass i ends at level 2 + i with the value steps[i]. For Health the
  // stored effect falls from 17 to 13 and then 8, while the EXP and Coin values rise.
  for (int i = 0; i < 2; ++i) {
    click("Canvas/Popups/PlayerUpgrade/Body/Info/Purchase/BuyBtn");
    EXPECT_EQ(store().getInt(c.levelKey), 2 + i);
    EXPECT_FLOAT_EQ(effect(), steps[i]);
  }
  EXPECT_EQ(store().getInt("Doller"), 500);
  EXPECT_FALSE(buyable());
  // A third attempt (the button is off) buys nothing.
  buy();
  EXPECT_EQ(store().getInt(c.levelKey), 3);
  EXPECT_EQ(store().getInt("Doller"), 500);
  // Chosen again later, the upgrade shows with the button off.
  choose("Grenade");
  choose(c.tile);
  EXPECT_FALSE(buyable());
  EXPECT_EQ(text(info->Purchase_Item_Name), c.title);
}

INSTANTIATE_TEST_SUITE_P(
    Abilities, AbilityToTheTop,
    ::testing::Values(
        AbilityCase{"Health", "Health_Level_", "Decrease_Damage", true, 13, 8, "Upgrade Health"},
        AbilityCase{"EXP", "EXP_Level_", "EXP_reward_", false, 3, 5, "Upgrade EXP"},
        AbilityCase{"Coin", "Coin_Level_", "Increase_Coin_Reward", false, 20, 30, "Upgrade Coin"}),
    [](const ::testing::TestParamInfo<AbilityCase>& info) { return std::string(info.param.tile); });

TEST_F(PlayerUpgrade, StartsFromTheFirstRunValues) {
  EXPECT_EQ(store().getInt("Health_Level_"), 1);
  EXPECT_FLOAT_EQ(store().getFloat("Decrease_Damage"), 17);
  EXPECT_EQ(store().getInt("EXP_reward_"), 1);
  EXPECT_EQ(store().getInt("Increase_Coin_Reward"), 10);
  EXPECT_EQ(text(items->Health_Text), "(Level-1)");
  EXPECT_EQ(text(info->Coin_Text_Level), "(Level-1)");
  // Nothing chosen yet: the buy button buys nothing.
  buy();
  EXPECT_EQ(store().getInt("Doller"), 1000);
}

// Health at 999 and the two consumables at 99 are each one coin short of their price, which pins
// the boundary; Coin is tried with an empty purse.
TEST_F(PlayerUpgrade, TooFewCoinsOpenTheCoinShopAndChangeNothing) {
  struct Case {
    const char* tile;
    int coins;
    const char* stockKey;
  } cases[] = {{"Health", 999, "Health_Level_"},
               {"Coin", 0, "Coin_Level_"},
               {"Grenade", 99, "BOMB_POWER"},
               {"FirstAid", 99, "FIRST_AID_KIT"}};
  for (const Case& c : cases) {
    // Closes the shop opened by the previous case, so that the flag checked below can only come
    // from this purchase.
    Button_Controllers::instance->Close_CoinShop();
    store().setInt("Doller", c.coins);
    const int before = store().getInt(c.stockKey);
    // Clearing the log makes the expected count of one apply to each case separately.
    gf::Log::clear();
    choose(c.tile);
    buy();
    EXPECT_EQ(store().getInt("Doller"), c.coins) << c.tile;
    EXPECT_EQ(store().getInt(c.stockKey), before) << c.tile;
    EXPECT_TRUE(Button_Controllers::instance->isCoinShopOpen) << c.tile;
    EXPECT_TRUE(Button_Controllers::instance->isPlayerUpgradeOpen) << c.tile;
    EXPECT_EQ(gf::Log::count("Not enough coin..."), 1) << c.tile;
  }
  // The loop compares only the level for Health, so its effect is checked here against the
  // first-run value.
  EXPECT_FLOAT_EQ(store().getFloat("Decrease_Damage"), 17);
}

TEST_F(PlayerUpgrade, ConsumablesAddToTheirStocks) {
  struct Case {
    const char* tile;
    int gun;  // selected gun for bullets
    const char* stockKey;
    int price, added;
  } cases[] = {{"Grenade", 1, "BOMB_POWER", 100, 1},
               {"FirstAid", 1, "FIRST_AID_KIT", 100, 1},
               {"Bullets", 2, "Gun_2_Bullets", 100, 50},
               {"Bullets", 3, "Gun_3_Bullets", 150, 50},
               {"Bullets", 4, "Gun_4_Bullets", 200, 50}};
  for (const Case& c : cases) {
    store().setInt("SelectedGun", c.gun);
    // Exactly the price, so the purchase must succeed on equality and leave 0.
    store().setInt("Doller", c.price);
    // Lets the popup take up the newly selected gun before Bullets is chosen; the price depends on
    // it, 100, 150 or 200 for guns 2, 3 and 4.
    frame();
    const int before = store().getInt(c.stockKey);
    choose(c.tile);
    EXPECT_EQ(text(info->Coin_Text), std::to_string(c.price)) << c.stockKey;
    ASSERT_TRUE(buyable()) << c.stockKey;
    buy();
    EXPECT_EQ(store().getInt(c.stockKey), before + c.added) << c.stockKey;
    EXPECT_EQ(store().getInt("Doller"), 0) << c.stockKey;
  }
}

TEST_F(PlayerUpgrade, ThePistolsBulletsAreEndlessAndNotForSale) {
  // Plenty of coins, so the refusal can't be put down to a lack of money. The selected gun is left
  // as the fresh profile has it, which this test needs to be the pistol.
  store().setInt("Doller", 5000);
  choose("Bullets");
  EXPECT_EQ(text(info->Coin_Text), "∞");
  EXPECT_EQ(text(info->Purchase_Item_Name), "Unlimited Bullets");
  EXPECT_FALSE(buyable());
  buy();
  EXPECT_EQ(store().getInt("Doller"), 5000);
  EXPECT_EQ(store().getInt("Gun_1_Bullets"), 9999);
  EXPECT_TRUE(info->goliObj->activeSelf());
  EXPECT_FALSE(info->bombObj->activeSelf());
}

// Grenade is chosen first to give a known state. Choosing Bullets with gun 5 must then leave
// ClickID and the title on the grenade while the decorations change to those of the bullets, so
// the two can differ.
TEST_F(PlayerUpgrade, AGunWithoutBulletsForSaleOnlySwitchesTheDecorations) {
  choose("Grenade");
  store().setInt("SelectedGun", 5);
  frame();
  choose("Bullets");
  EXPECT_EQ(items->ClickID, Item_Ability::kGrenade);
  EXPECT_EQ(text(info->Purchase_Item_Name), "Buy Grenade");
  EXPECT_TRUE(info->goliObj->activeSelf());
  EXPECT_FALSE(info->bombObj->activeSelf());
}

TEST_F(PlayerUpgrade, AnUnknownItemChangesNothingButStillOpensThePopup) {
  choose("FirstAid");
  Button_Controllers::instance->ClosePlayerUpgrade();
  for (int id : {0, 7, -1}) {
    items->On_Item_Click(id);
    EXPECT_EQ(items->ClickID, Item_Ability::kFirstAid) << id;
    EXPECT_EQ(text(info->Purchase_Item_Name), "Buy First AID") << id;
    EXPECT_TRUE(Button_Controllers::instance->isPlayerUpgradeOpen) << id;
  }
  // One line comes from choosing FirstAid and three from the unknown ids, 1 + 3 = 4. The message
  // therefore carries the kept ClickID, not the id that was passed in.
  EXPECT_EQ(gf::Log::count("cliked item :: 5"), 4);
  info->Save_Prefrence("Gun_3_Bullets", 75);
  EXPECT_EQ(store().getInt("Gun_3_Bullets"), 75);
}

TEST_F(PlayerUpgrade, TheBulletsGunChoiceSellsForAnOwnedGun) {
  choose("Bullets");
  gf::GameObject* shotgun = world.findAny("Canvas/Popups/PlayerUpgrade/Body/Info/Texts/BulletGuns/Gun2");
  ASSERT_NE(shotgun, nullptr);
  frame();
  EXPECT_FALSE(shotgun->getComponent<gf::Button>()->interactable) << "the shotgun is not owned";
  // Ownership keys run one below the gun number, so IsBought1 belongs to Gun2, and the value is
  // the string "True". The button turns interactable only after the next frame.
  store().setString("IsBought1", "True");
  frame();
  click("Canvas/Popups/PlayerUpgrade/Body/Info/Texts/BulletGuns/Gun2");
  EXPECT_EQ(store().getInt("SelectedGun"), 2);
  EXPECT_EQ(text(info->Coin_Text), "100");
  EXPECT_TRUE(buyable());
}

TEST_F(PlayerUpgrade, TheMapsOffersShowTheirPurchaseOverTheItems) {
  // findAny has to return the area while it is inactive, since it starts hidden.
  gf::GameObject* area = world.findAny("Canvas/Popups/PlayerUpgrade/Body/PurchaseArea");
  ASSERT_NE(area, nullptr);
  EXPECT_FALSE(area->activeSelf());
  Button_Controllers::instance->ClosePlayerUpgrade();
  // Gives the popup time to finish closing before the map is opened.
  for (int i = 0; i < 40; ++i) frame();
  Button_Controllers::instance->OpenSelectLevel();
  frame();
  click("Offers/Grenades/Buy");
  EXPECT_TRUE(area->activeSelf());
  EXPECT_TRUE(Button_Controllers::instance->isPlayerUpgradeOpen);
  // Closed and opened again from the menu, the popup shows its own items.
  Button_Controllers::instance->ClosePlayerUpgrade();
  for (int i = 0; i < 40; ++i) frame();
  // Checked after the closing frames and again after reopening, so an offer shown from the map
  // doesn't carry over into a visit from the menu.
  EXPECT_FALSE(area->activeSelf());
  click("Canvas/MainMenu/Side/Upgrade");
  EXPECT_FALSE(area->activeSelf());
}

}  // namespace
