/*
 * Tests the level map built by the game's own content code: its ten-button pages, the full map of
 * 100 levels, the pulsing current level and the popup that sells items. Each test calls build with
 * a stored level, because the map takes its opening page and locks from that preference. Clicks go
 * through the buttons' listeners or the map's operations, and results are read from the run
 * object, the menu flags, the store and the log. Pages count from 0 and levels from 1.
 */
#include "content/LevelData.h"
#include "content/home/LevelMapUi.h"
#include "game/flow/DDOL.h"
#include "game/menus/Button_Controllers.h"
#include "game/menus/Level_Menu.h"

#include "game/flow/FlowWorld.h"
#include "platform/anim/Animation.h"
#include "platform/anim/AnimationService.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using gf::game::Button_Controllers;
using gf::game::DDOL;
using gf::game::Level_Menu;

// The map as the home scene holds it: inside the level selection, next to the
// menu whose player upgrade popup hosts the purchase popup.
struct LevelMap : ::testing::Test {
  FlowWorld fw;
  // This refers to a world owned by fw, so fw has to stay declared before it.
  gf::World& w = fw.world();
  Button_Controllers* menu = nullptr;
  DDOL* run = nullptr;
  Level_Menu* map = nullptr;

  // Creates the run object, the menu and the map around a stored level. The level is written first
  // so that the map already finds it, and the popup exists before the map because the builder
  // takes it as an argument. The closing frame runs before a test looks at the result.
  void build(int storedLevel) {
    gf::prefs().setInt("Level", storedLevel);
    run = w.createObject("DDOL").addComponent<DDOL>();
    gf::GameObject& ui = w.createObject("UI");
    ui.addComponent<gf::RectTransform>()->sizeDelta = {1280, 720};
    gf::GameObject& upgrade = w.createObject("PlayerUpgrade", &ui);
    upgrade.addComponent<gf::RectTransform>()->stretchToParent();
    menu = w.createObject("Button_Controllers").addComponent<Button_Controllers>();
    menu->PlayerUpgrade = &upgrade;
    gf::GameObject& select = w.createObject("SelectLevel", &ui);
    select.addComponent<gf::RectTransform>()->stretchToParent();
    map = gf::content::buildLevelMap(w, select, upgrade).getComponent<Level_Menu>();
    fw.run(1.f / 60);
  }

  gf::GameObject& page(int i) const { return *map->NewLevels.at(i).get(); }
  std::string caption(int i) const { return page(i).children().at(0)->getComponent<gf::Text>()->text; }
  // The lock state is read from the picture, not from whether the button reacts, since page
  // buttons stay clickable when locked.
  bool unlocked(const gf::GameObject& g) const {
    return g.getComponent<gf::Image>()->sprite == map->Level_ON;
  }
  bool interactable(const gf::ObjRef& g) const { return g->getComponent<gf::Button>()->interactable; }
  void clickPage(int i) { page(i).getComponent<gf::Button>()->invokeClick(); }
};

// What a stored level should lead to: the page opened, how many of its ten buttons look unlocked,
// and which paging buttons work.
struct StartCase {
  int level;
  int page;
  int unlockedOnPage;  // page buttons shown unlocked
  bool previous;
  bool next;
};

class MapStart : public LevelMap, public ::testing::WithParamInterface<StartCase> {};

TEST_P(MapStart, OpensOnTheStoredLevelsPageWithItsLocks) {
  const StartCase c = GetParam();
  build(c.level);
  EXPECT_EQ(map->Counter, c.page);
  int unlockedCount = 0;
  for (int i = 0; i < 10; ++i) {
    // Converts a position on a page to a level number: on page 1, position 0 is 1 * 10 + 0 + 1 =
    // 11.
    const int n = c.page * 10 + i + 1;
    EXPECT_EQ(caption(i), "LEVEL " + std::to_string(n));
    EXPECT_EQ(page(i).name, std::to_string(n));
    EXPECT_EQ(unlocked(page(i)), n <= c.level) << "level " << n;
    EXPECT_TRUE(interactable(map->NewLevels[i])) << "locked pages stay clickable; the click checks";
    unlockedCount += unlocked(page(i));
  }
  EXPECT_EQ(unlockedCount, c.unlockedOnPage);
  EXPECT_EQ(interactable(map->Prev_Btn), c.previous);
  EXPECT_EQ(interactable(map->Next_Btn), c.next);
}

// Levels 1 to 100 open page (level - 1) / 10: 10 is the last on page 0, 11 the first on page 1,
// and 95 is on page 9 with 91 to 95 unlocked. A stored 101 has no page of its own and opens page 0
// with all ten unlocked; 0 opens it with none.
INSTANTIATE_TEST_SUITE_P(StoredLevels, MapStart,
                         ::testing::Values(StartCase{1, 0, 1, false, true}, StartCase{10, 0, 10, false, true},
                                           StartCase{11, 1, 1, true, true}, StartCase{95, 9, 5, true, false},
                                           StartCase{101, 0, 10, false, true},
                                           StartCase{0, 0, 0, false, true}));

TEST_F(LevelMap, FullMapLocksEveryLevelAfterTheStoredOneAndNumbersThemAll) {
  build(11);
  ASSERT_EQ(map->Levels.size(), 100u);
  for (size_t i = 0; i < map->Levels.size(); ++i) {
    gf::GameObject& entry = *map->Levels[i].get();
    // The index starts at 0, so i < 11 covers levels 1 to 11. On the full map a locked entry also
    // stops reacting, unlike a locked page button.
    const bool open = i < 11;
    EXPECT_EQ(interactable(map->Levels[i]), open) << entry.name;
    EXPECT_EQ(unlocked(entry), open) << entry.name;
    auto* number = entry.getComponentInChildren<gf::Text>();
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->text, entry.name);
    EXPECT_EQ(entry.name, std::to_string(i + 1));
  }
}

TEST_F(LevelMap, PagingRenumbersAndRelocksWithoutAddingListeners) {
  build(15);
  map->NEXT();
  // Level 15 opens page 1, so one step forward lands on page 2 with levels 21 to 30, all beyond
  // the stored level.
  EXPECT_EQ(map->Counter, 2);
  EXPECT_EQ(caption(0), "LEVEL 21");
  EXPECT_FALSE(unlocked(page(0)));
  map->PREVIOUS();
  map->PREVIOUS();
  EXPECT_EQ(map->Counter, 0);
  EXPECT_FALSE(interactable(map->Prev_Btn));
  for (int i = 0; i < 10; ++i) {
    EXPECT_TRUE(unlocked(page(i)));
    // The same ten buttons serve every page. If a page change added a listener, one click would
    // run the selection several times.
    EXPECT_EQ(page(i).getComponent<gf::Button>()->listenerCount(), 1u);
  }
  map->NEXT();
  EXPECT_TRUE(interactable(map->Prev_Btn));
  EXPECT_EQ(gf::Log::count("NEXT CLICK ........."), 2);
}

TEST_F(LevelMap, LastPageDisablesNextAndOneBackEnablesIt) {
  build(95);
  map->PREVIOUS();
  // Level 95 starts on page 9, the last one. Going back to page 8 enables the next button, and
  // returning disables it again.
  EXPECT_EQ(map->Counter, 8);
  EXPECT_TRUE(interactable(map->Next_Btn));
  map->NEXT();
  EXPECT_FALSE(interactable(map->Next_Btn));
}

TEST_F(LevelMap, PageClickSelectsOnlyUnlockedLevels) {
  build(15);
  // A known earlier choice makes a refused click visible: the value has to stay 3.
  run->Selected_Level = 3;
  clickPage(5);  // level 16
  EXPECT_EQ(run->Selected_Level, 3);
  EXPECT_EQ(gf::Log::count("You can't play this level......."), 1);

  clickPage(1);  // level 12
  EXPECT_EQ(run->Selected_Level, 12);
  EXPECT_EQ(map->CurrentLevelText->text, "LEVEL: 12");
  EXPECT_EQ(gf::Log::count(" Selected_Level  =================>> 12"), 1);
  // The click writes the chosen level into the label, but the map rewrites that label from the
  // stored level on the next frame. The label is therefore no record of the selection.
  fw.run(1.f / 60);
  EXPECT_EQ(map->CurrentLevelText->text, "LEVEL: 15") << "the frame shows the stored level again";
}

TEST_F(LevelMap, SelectionReadsTheStoredLevelAtClickTime) {
  build(0);  // a first run whose defaults came after the map was built
  // No frame runs between this write and the click, so the click can only succeed by reading the
  // preference itself.
  gf::prefs().setInt("Level", 1);
  clickPage(0);
  EXPECT_EQ(run->Selected_Level, 1);
}

TEST_F(LevelMap, FullMapClickSelectsAndOpensThePlayerUpgrade) {
  build(4);
  // Index 2 is level 3, unlocked because 4 is stored. One click both selects it and opens the
  // upgrade popup.
  map->Levels[2]->getComponent<gf::Button>()->invokeClick();
  EXPECT_EQ(run->Selected_Level, 3);
  EXPECT_TRUE(menu->isPlayerUpgradeOpen);
}

TEST_F(LevelMap, CurrentLevelPulsesWithOnePlayerThroughPageChanges) {
  build(7);
  ASSERT_TRUE(map->CurrentLevelObj);
  EXPECT_EQ(map->CurrentLevelObj->name, "7");
  EXPECT_EQ(map->CurrentLevelObj->parent(), &map->BgImgRef->gameObject());
  map->NEXT();
  map->PREVIOUS();
  // Going forward and back refreshes the map twice. Still finding one player shows that the
  // refresh reuses the existing one instead of stacking another.
  auto players = map->CurrentLevelObj->getComponents<gf::Animation>();
  ASSERT_EQ(players.size(), 1u);
  EXPECT_TRUE(players[0]->isPlaying());
  EXPECT_NE(players[0]->getClip("PlayBtn_Zoom_in_out"), nullptr);
  EXPECT_EQ(players[0]->clip, map->animation);
}

TEST_F(LevelMap, CurrentLevelSwellsAndSettlesWithThePulse) {
  w.addService<gf::AnimationService>();  // advances the clip players
  build(7);
  gf::Transform& cell = map->CurrentLevelObj->transform();
  // Starts at the resting scale of 1, so the later check passes only if the pulse really grew the
  // cell during the sixty frames.
  float largest = 1;
  for (int frame = 0; frame < 60; ++frame) {
    fw.run(1.f / 60);
    largest = std::max(largest, cell.localScale.x);
    EXPECT_EQ(cell.localScale.x, cell.localScale.y);
  }
  EXPECT_GT(largest, 1.1f);
  // Stopping the clip in the middle of a pulse must not leave the cell swollen: one frame later it
  // has to be back at exactly 1.
  map->CurrentLevelObj->getComponent<gf::Animation>()->stop();
  fw.run(1.f / 60);
  EXPECT_EQ(cell.localScale.x, 1.f);
  // Index 7 is level 8, the entry next to the pulsing one.
  EXPECT_EQ(map->Levels[7]->transform().localScale.x, 1.f) << "only the current level pulses";
}

TEST_F(LevelMap, NoChildForTheStoredLevelStillRefreshesThePages) {
  // The map holds entries for levels 1 to 100 only, so nothing is named "101". The miss is
  // reported and the current level stays empty, yet paging has to keep working.
  build(101);
  EXPECT_FALSE(map->CurrentLevelObj);
  EXPECT_GE(gf::Log::count("BgImgRef has no child named \"101\""), 1);
  map->NEXT();
  EXPECT_EQ(caption(0), "LEVEL 11");
  EXPECT_TRUE(interactable(map->Prev_Btn));
}

struct ScrollCase {
  int level;
  int steps;
  const char* line;  // nullptr: only the first line
};

class MapScroll : public LevelMap, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(MapScroll, MovesForwardByTheStoredLevelsPageCount) {
  const ScrollCase c = GetParam();
  build(c.level);
  // Building already placed the map on the stored level's page. The counter goes back to 0 and the
  // log is emptied, so only the steps of the call below are counted.
  map->Counter = 0;
  gf::Log::clear();
  map->Scroll_Map_Auto();
  EXPECT_EQ(gf::Log::count("<color=red> Scroll_Map_Auto </color> " + std::to_string(c.level)), 1);
  EXPECT_EQ(gf::Log::count("NEXT CLICK ........."), c.steps);
  EXPECT_EQ(map->Counter, c.steps);
  if (c.line)
    EXPECT_EQ(gf::Log::count(c.line), 1);
  else
    EXPECT_EQ(gf::Log::count("<color=red>LEVEL:==>>"), 0);
}

// The number of steps is (level - 1) / 10: 35 gives 3, 11 gives 1 and 100 gives 9. Level 7 needs
// no step and logs no threshold line.
INSTANTIATE_TEST_SUITE_P(
    StoredLevels, MapScroll,
    ::testing::Values(ScrollCase{7, 0, nullptr},
                      ScrollCase{35, 3, "<color=red>LEVEL:==>>35      &&  Level is > 30 </color> "},
                      ScrollCase{11, 1, "<color=red>LEVEL:==>>11      &&  Level is > 10 </color> "},
                      ScrollCase{100, 9, "<color=red>LEVEL:==>>100      &&  Level is > 90 </color> "}));

TEST_F(LevelMap, FrameShowsTheStocksAndTheLevelAndHidesTheScrollbar) {
  build(6);
  gf::prefs().setInt("BOMB_POWER", 4);
  gf::prefs().setInt("FIRST_AID_KIT", 9);
  gf::prefs().setInt("SelectedGun", 3);
  // The stocks and the gun were changed after the map was built, so this frame has to read them
  // anew.
  fw.run(1.f / 60);
  EXPECT_EQ(map->bombCount->text, "4");
  EXPECT_EQ(map->HealthCount->text, "9");
  EXPECT_EQ(map->seleceted_Guns_Number, 3);
  EXPECT_EQ(map->CurrentLevelText->text, "LEVEL: 6");
  EXPECT_FALSE(map->sb->gameObject().activeSelf());
}

struct OfferCase {
  int index;
  int price;
  const char* title;
  const char* description;
};

class MapOffer : public LevelMap, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(MapOffer, FillsThePopupWithTheOffer) {
  const OfferCase c = GetParam();
  build(1);
  // A leftover quantity of 4 shows that opening an offer starts again at 1.
  map->Counters = 4;
  map->mapItempurchaseClick(c.index);
  EXPECT_EQ(map->Counters, 1);
  EXPECT_EQ(map->CounterText->text, "1");
  EXPECT_EQ(map->indexx, c.index);
  EXPECT_EQ(map->currentPrice, c.price);
  EXPECT_EQ(map->Coin_Text->text, std::to_string(c.price));
  EXPECT_EQ(map->MAINtEXT->text, c.title);
  EXPECT_EQ(map->DscriText->text, c.description);
  // Offer 3, the bullets, opens the gun shop; the other two open the player upgrade popup.
  EXPECT_EQ(menu->isPlayerUpgradeOpen, c.index != 3);
  EXPECT_EQ(menu->isGunShopOpen, c.index == 3);
}

INSTANTIATE_TEST_SUITE_P(
    Offers, MapOffer,
    ::testing::Values(OfferCase{1, 500, "Buy Grenade", "Use Grenade to kill zombie."},
                      OfferCase{2, 200, "Buy First AID", "Use First AID to restore your health."},
                      OfferCase{3, 100, "Buy Bullets", "Buy bullets for kill zombies BOSS!."}));

TEST_F(LevelMap, OfferPicturesGoToThePopup) {
  build(1);
  map->mapItempurchaseClick(2);
  EXPECT_EQ(map->itemMainImg->sprite, map->healthMain);
  EXPECT_EQ(map->titleImg->sprite, map->healthTxt);
}

TEST_F(LevelMap, BulletsAfterAnotherOfferCostTheirOwnPrice) {
  build(1);
  map->mapItempurchaseClick(1);
  map->mapItempurchaseClick(3);
  map->plusButton();
  // Two lots of bullets at 100 each make 200. A unit price left over from the first offer, 500,
  // would make 1000.
  EXPECT_EQ(map->Coin_Text->text, "200");
}

TEST_F(LevelMap, QuantityButtonsRewriteThePrice) {
  build(1);
  map->mapItempurchaseClick(1);
  map->minusButton();
  // The quantity cannot go below one, so the price stays at that of a single item.
  EXPECT_EQ(map->Counters, 1);
  EXPECT_EQ(map->Coin_Text->text, "500");
  map->plusButton();
  map->plusButton();
  EXPECT_EQ(map->Coin_Text->text, "1500");
  EXPECT_EQ(map->CounterText->text, "3");
  map->minusButton();
  EXPECT_EQ(map->Coin_Text->text, "1000");
}

// One purchase: the offer, how many, the coins held, and the stock key with the values expected
// afterwards. Every row starts with a stock of 2.
struct BuyCase {
  int index;
  int quantity;
  int coins;
  const char* key;
  int stockAfter;  // from 2
  int coinsAfter;
};

class MapBuy : public LevelMap, public ::testing::WithParamInterface<BuyCase> {};

TEST_P(MapBuy, PaysAndAddsOrOpensTheCoinShop) {
  const BuyCase c = GetParam();
  build(1);
  gf::prefs().setInt(c.key, 2);
  gf::prefs().setInt("Doller", c.coins);
  map->mapItempurchaseClick(c.index);
  // An offer opens with a quantity of 1, so the loop presses plus one time fewer than the quantity
  // wanted.
  for (int i = 1; i < c.quantity; ++i) map->plusButton();
  map->PopupUpgeradeClick();
  EXPECT_EQ(gf::prefs().getInt(c.key), c.stockAfter);
  EXPECT_EQ(gf::prefs().getInt("Doller"), c.coinsAfter);
  // Every offer costs something, so a changed balance is enough to tell that the purchase went
  // through.
  const bool bought = c.coinsAfter != c.coins;
  EXPECT_EQ(menu->isCoinShopOpen, !bought);
  EXPECT_EQ(gf::Log::count("Not enough coin..."), bought ? 0 : 1);
  EXPECT_FALSE(menu->isPlayerUpgradeOpen) << "the popup closes either way";
  EXPECT_EQ(gf::Log::count("indexxx :: " + std::to_string(c.index)), 1);
}

// Three grenades cost 3 * 500 = 1500, which exactly 1500 coins cover and 1499 do not. Bullets come
// fifty to a lot: two lots cost 200, leave 50 of 250 coins and raise the stock from 2 to 2 + 2 *
// 50 = 102.
INSTANTIATE_TEST_SUITE_P(Purchases, MapBuy,
                         ::testing::Values(BuyCase{1, 3, 1500, "BOMB_POWER", 5, 0},
                                           BuyCase{1, 3, 1499, "BOMB_POWER", 2, 1499},
                                           BuyCase{2, 1, 1000, "FIRST_AID_KIT", 3, 800},
                                           BuyCase{3, 2, 250, "Gun_2_Bullets", 102, 50},
                                           BuyCase{3, 1, 99, "Gun_2_Bullets", 2, 99}));

TEST_F(LevelMap, UnknownOfferOnlyClosesThePopup) {
  build(1);
  gf::prefs().setInt("Doller", 5000);
  // The popup is opened by hand so that its closing can be seen even though offer 7 does not
  // exist.
  menu->OpenPlayerUpgrade();
  map->mapItempurchaseClick(7);
  map->PopupUpgeradeClick();
  EXPECT_EQ(gf::prefs().getInt("Doller"), 5000);
  EXPECT_FALSE(menu->isPlayerUpgradeOpen);
}

TEST_F(LevelMap, PriceThatIsNotANumberBuysNothing) {
  build(1);
  gf::prefs().setInt("Doller", 5000);
  map->mapItempurchaseClick(1);
  // The purchase takes its total from the label's text, so text that is not a number has to stop
  // it. The 5000 coins rule out a refusal for lack of money.
  map->Coin_Text->text = "free";
  map->PopupUpgeradeClick();
  EXPECT_EQ(gf::prefs().getInt("Doller"), 5000);
  EXPECT_EQ(gf::prefs().getInt("BOMB_POWER"), 0);
  EXPECT_GE(gf::Log::count("nothing bought"), 1);
}

TEST_F(LevelMap, WithoutAMenuPopupsAreReportedAndSkipped) {
  build(3);
  w.destroy(&menu->gameObject());
  fw.run(1.f / 60);
  // With 100 coins against a price of 500, the purchase takes the coin shop branch. Both calls
  // that need the menu, opening the popup and opening the coin shop, are thus reached and
  // reported.
  gf::prefs().setInt("Doller", 100);
  map->mapItempurchaseClick(1);
  map->PopupUpgeradeClick();
  EXPECT_GE(gf::Log::count("no Button_Controllers in the scene; OpenPlayerUpgrade skipped"), 1);
  EXPECT_GE(gf::Log::count("no Button_Controllers in the scene; Coin_Shop skipped"), 1);
  EXPECT_EQ(gf::prefs().getInt("Doller"), 100);
}

TEST_F(LevelMap, ANewerMapsTablesAreNotReplacedByAnOlderOneGoing) {
  build(1);
  Level_Menu* older = map;
  gf::GameObject& other = w.createObject("OtherMap");
  auto* newer = other.addComponent<Level_Menu>();
  newer->Coins_Gift = {7, 8};
  newer->Lifes = {1, 2};
  // The map created last becomes the current instance while the older one still exists.
  EXPECT_EQ(Level_Menu::instance.get(), newer);
  w.destroy(&older->gameObject());
  fw.run(1.f / 60);
  // The older map goes first and must not write its own tables over those of the newer one.
  EXPECT_EQ(Level_Menu::giftTables().Coins_Gift, (std::vector<int32_t>{7, 8}));
  w.destroy(&other);
  fw.run(1.f / 60);
  // Once the newer map is gone too, its last tables stay readable, because they are reached
  // through the class and not through an instance.
  EXPECT_EQ(Level_Menu::giftTables().Lifes, (std::vector<int32_t>{1, 2}));
}

TEST_F(LevelMap, GiftTablesOutliveTheMap) {
  build(1);
  // Guards the comparison below, which two empty tables would also satisfy.
  ASSERT_FALSE(gf::content::levelData().Coins_Gift.empty());
  w.destroy(&map->gameObject());
  fw.run(1.f / 60);
  EXPECT_FALSE(Level_Menu::instance);
  EXPECT_EQ(Level_Menu::giftTables().Coins_Gift, gf::content::levelData().Coins_Gift);
  EXPECT_EQ(Level_Menu::giftTables().Lifes, gf::content::levelData().Lifes);
}

}  // namespace
