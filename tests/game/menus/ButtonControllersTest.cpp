/*
 * Exercises the home menu controller by calling its operations directly or pressing the back key,
 * then checks the controller's open flags, the scale of its panels and the numbers in the
 * preference store. The expectations rest on the fixture's starting stock of five lives and 1000
 * coins; a test that needs another state writes the keys before it acts. Label, timer and switch
 * tests also step a frame, because those displays are read after the controller has run. The
 * loading flag is static on the level map class, so a test that presses play twice clears it
 * itself unless the repeat press is the point.
 */
#include "MenuWorld.h"

#include "game/menus/Button_Controllers.h"
#include "game/menus/Level_Menu.h"

namespace {

using gf::game::Button_Controllers;
using gf::game::Level_Menu;

class Menu : public MenuWorld {};

TEST_F(Menu, LastLifeIsSpentAndTheNextPressOffersOneForCoins) {
  // With a single life stored, the first press spends the last one (1 - 1 = 0) and still starts
  // loading; the lack of lives only matters on the next press.
  gf::prefs().setInt("LIFE", 1);
  menu->Start_Game();
  EXPECT_EQ(gf::prefs().getInt("LIFE"), 0);
  EXPECT_TRUE(Level_Menu::isLoad);
  EXPECT_EQ(gf::Log::count("Life duduct....."), 1);
  EXPECT_TRUE(gf::prefs().hasKey(menu->tbe->storeKey())) << "the timer button hears of the spent life";
  EXPECT_FALSE(menu->isSingleLifePurchase);

  // The loading flag is still set from the first press, and a press during loading is ignored.
  // Clearing it makes the second press reach the check for lives.
  Level_Menu::isLoad = false;
  menu->Start_Game();
  EXPECT_EQ(gf::prefs().getInt("LIFE"), 0);
  EXPECT_FALSE(Level_Menu::isLoad);
  EXPECT_TRUE(menu->isSingleLifePurchase);
  EXPECT_TRUE(isOpen(menu->NewLifeShop));
}

TEST_F(Menu, PlayWithoutChoosingALevelPlaysTheNewestUnlockedOne) {
  gf::prefs().setInt("Level", 4);
  // A selected level of 0 stands for no choice, so the press falls back to the stored level, here
  // 4. A nonzero choice is kept as it is, as the second half shows with 2.
  ctx->Selected_Level = 0;
  menu->Start_Game();
  EXPECT_EQ(ctx->Selected_Level, 4);

  Level_Menu::isLoad = false;  // back home from that level
  ctx->Selected_Level = 2;     // chosen on the map
  menu->Start_Game();
  EXPECT_EQ(ctx->Selected_Level, 2);
}

TEST_F(Menu, PlayWithAllLevelsWonPlaysTheLastLevel) {
  // A stored level of 101 means level 100 has been won. There is no level 101 to play, so the
  // fallback has to stop at 100.
  gf::prefs().setInt("Level", 101);
  menu->Start_Game();
  EXPECT_EQ(ctx->Selected_Level, 100);
}

TEST_F(Menu, ASecondPressWhileLoadingSpendsNoLife) {
  menu->Start_Game();
  menu->Start_Game();
  // Two presses take one life from the starting five, 5 - 1 = 4. The log count confirms that the
  // deduction itself ran once.
  EXPECT_EQ(gf::prefs().getInt("LIFE"), 4);
  EXPECT_EQ(gf::Log::count("Life duduct....."), 1);
}

TEST_F(Menu, SingleLifePurchaseOpensOnlyWithNoLivesLeft) {
  // Two lives are enough to refuse the popup: neither the flag nor the panel may change, since the
  // two are expected to agree.
  gf::prefs().setInt("LIFE", 2);
  menu->NewSingleLifePurchase_Open();
  EXPECT_FALSE(menu->isSingleLifePurchase);
  EXPECT_FALSE(isOpen(menu->NewLifeShop));
}

// One purchase attempt made with no lives left: the coins before it, then the coins, lives and
// popups expected after it.
struct PurchaseCase {
  int coins;
  int coinsAfter;
  int livesAfter;
  bool coinShopOpen;
  bool purchaseStillOpen;
};

class MenuLifePurchase : public MenuWorld, public ::testing::WithParamInterface<PurchaseCase> {};

TEST_P(MenuLifePurchase, CostsFiveHundredCoinsOrOpensTheCoinShop) {
  const PurchaseCase& c = GetParam();
  gf::prefs().setInt("LIFE", 0);
  gf::prefs().setInt("Doller", c.coins);
  // The popup opens only because LIFE was set to 0 above. Were it refused here, the rows that
  // expect it closed afterwards would pass without showing that buying closes it.
  menu->NewSingleLifePurchase_Open();
  menu->BuyLifeClick();
  EXPECT_EQ(gf::prefs().getInt("Doller"), c.coinsAfter);
  EXPECT_EQ(gf::prefs().getInt("LIFE"), c.livesAfter);
  EXPECT_EQ(menu->isCoinShopOpen, c.coinShopOpen);
  EXPECT_EQ(isOpen(menu->CoinShop), c.coinShopOpen);
  EXPECT_EQ(menu->isSingleLifePurchase, c.purchaseStillOpen);
  EXPECT_EQ(isOpen(menu->NewLifeShop), c.purchaseStillOpen);
}

// The first two rows sit on either side of the price. Exactly 500 coins buy a life and leave 0,
// while 499 change nothing and open the coin shop with the life popup still behind it. The third
// row shows that only the price is taken: 2000 - 500 = 1500.
INSTANTIATE_TEST_SUITE_P(Coins, MenuLifePurchase,
                         ::testing::Values(PurchaseCase{500, 0, 1, false, false},
                                           PurchaseCase{499, 499, 0, true, true},
                                           PurchaseCase{2000, 1500, 1, false, false}));

TEST_F(Menu, BackKeyClosesOnePopupAPressThenOffersToQuit) {
  frame();
  menu->Coin_Shop();
  menu->Setting_Open();
  // Two popups are open, and the coin shop outranks the settings, so this press may close the coin
  // shop alone.
  pressBack();
  EXPECT_FALSE(menu->isCoinShopOpen);
  EXPECT_TRUE(menu->isSettingOpen);
  EXPECT_EQ(scaleOf(menu->CoinShop), glm::vec2(0, 0));
  pressBack();
  EXPECT_FALSE(menu->isSettingOpen);
  EXPECT_FALSE(menu->isExitOpen);
  // With nothing left to close, the same key opens the quit question. Pressing it once more takes
  // the question back and does not quit.
  pressBack();
  EXPECT_TRUE(menu->isExitOpen);
  EXPECT_TRUE(isOpen(menu->Exit));
  pressBack();
  EXPECT_FALSE(menu->isExitOpen);
  EXPECT_EQ(scaleOf(menu->Exit), glm::vec2(0, 0));
}

TEST_F(Menu, BackKeyFollowsThePriorityOfOpenPopups) {
  frame();
  // Opened in reverse priority; each press must close the highest one left.
  menu->RateOpen();
  menu->OpenSelectLevel();
  menu->OpenPlayerUpgrade();
  menu->Gun_Shop();
  menu->Open_Life_popup();
  // Pointers to members let the loop address the flags by position. The order of this list is the
  // priority under test, highest first, so a change of priority in the controller has to be
  // repeated here.
  const std::vector<bool Button_Controllers::*> closingOrder = {
      &Button_Controllers::is_Life_popup_Open, &Button_Controllers::isGunShopOpen,
      &Button_Controllers::isPlayerUpgradeOpen, &Button_Controllers::isSelectLevelOpen,
      &Button_Controllers::isRateOpen};
  for (size_t i = 0; i < closingOrder.size(); ++i) {
    pressBack();
    // After press i the flags up to i must be closed and the later ones still open. For i = 1,
    // flags 0 and 1 are false and 2, 3 and 4 are true, which also catches a press that closes two
    // popups at once.
    for (size_t k = 0; k < closingOrder.size(); ++k)
      EXPECT_EQ(menu->*closingOrder[k], k > i) << "after press " << i + 1 << ", flag " << k;
  }
  EXPECT_FALSE(menu->isExitOpen);
}

TEST_F(Menu, LevelSelectionClosesToAThinLine) {
  menu->OpenSelectLevel();
  EXPECT_TRUE(isOpen(menu->SelectLevel));
  menu->CloseSelectLevel();
  // This panel closes to a width of 0.001, unlike the other popups here, which shrink to zero on
  // both axes. The home scene test expects the same resting scale at start.
  EXPECT_EQ(scaleOf(menu->SelectLevel), glm::vec2(0.001f, 0));
  EXPECT_FALSE(menu->isSelectLevelOpen);
}

TEST_F(Menu, GunShopButtonIsDisabledWhileTheShopOrTheUpgradesAreOpen) {
  menu->Gun_Shop();
  // The gun shop and the player upgrades disable the same button, and closing either one enables
  // it again.
  EXPECT_FALSE(menu->GunShop_btn->interactable);
  menu->Close_GunShop();
  EXPECT_TRUE(menu->GunShop_btn->interactable);
  menu->OpenPlayerUpgrade();
  EXPECT_FALSE(menu->GunShop_btn->interactable);
  menu->ClosePlayerUpgrade();
  EXPECT_TRUE(menu->GunShop_btn->interactable);
}

TEST_F(Menu, ComingBackFromALevelReopensTheLevelSelectionOnce) {
  // The flag is a one-time request: the frame that opens the selection also clears it, so later
  // frames do not open it again after the player closes it.
  ctx->is_Return_For_Play_Next_Level = true;
  frame();
  EXPECT_TRUE(menu->isSelectLevelOpen);
  EXPECT_TRUE(isOpen(menu->SelectLevel));
  EXPECT_FALSE(ctx->is_Return_For_Play_Next_Level);
}

struct LabelCase {
  int lives;
  std::string lifeText;
  bool timerEnabled;
};

class MenuLabels : public MenuWorld, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(MenuLabels, ShowTheStoreAndEnableTheTimerBelowFiveLives) {
  gf::prefs().setInt("LIFE", GetParam().lives);
  gf::prefs().setInt("Doller", 1234);
  gf::prefs().setInt("BOMB_POWER", 3);
  gf::prefs().setInt("FIRST_AID_KIT", 6);
  frame();
  EXPECT_EQ(menu->LifeText->text, GetParam().lifeText);
  EXPECT_EQ(menu->CoinText->text, "1234");
  EXPECT_EQ(menu->Bomb_Text->text, "3");
  EXPECT_EQ(menu->FAK_Text->text, "6");
  EXPECT_EQ(menu->tbe->enabled(), GetParam().timerEnabled);
}

// The rows surround the limit of five: the timer runs at 4 and 0 and rests at 5 and 7. The label
// is not capped, so seven lives read "7/5".
INSTANTIATE_TEST_SUITE_P(Lives, MenuLabels,
                         ::testing::Values(LabelCase{5, "5/5", false}, LabelCase{4, "4/5", true},
                                           LabelCase{0, "0/5", true}, LabelCase{7, "7/5", false}));

// Both keys are given before and after, so a row also shows that the switch not named by the
// argument keeps its value.
struct SwitchCase {
  std::string argument;
  int musicBefore, soundBefore;
  int musicAfter, soundAfter;
};

class MenuSwitches : public MenuWorld, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(MenuSwitches, ToggleTheirOwnKeyOnly) {
  const SwitchCase& c = GetParam();
  gf::prefs().setInt("Music", c.musicBefore);
  gf::prefs().setInt("Sound", c.soundBefore);
  menu->OnClk_Sound_Music_Options(c.argument);
  EXPECT_EQ(gf::prefs().getInt("Music"), c.musicAfter);
  EXPECT_EQ(gf::prefs().getInt("Sound"), c.soundAfter);
}

// "M" flips only the music and "S" only the sound, each tried from on and from off. The unknown
// "X" leaves both keys alone.
INSTANTIATE_TEST_SUITE_P(Arguments, MenuSwitches,
                         ::testing::Values(SwitchCase{"M", 1, 1, 0, 1}, SwitchCase{"M", 0, 1, 1, 1},
                                           SwitchCase{"S", 1, 1, 1, 0}, SwitchCase{"S", 1, 0, 1, 1},
                                           SwitchCase{"X", 1, 0, 1, 0}));

TEST_F(Menu, SwitchIndicatorsShowWhileOn) {
  gf::GameObject& m = world.createObject("M_off");
  gf::GameObject& s = world.createObject("S_off");
  // In spite of their names, these objects are shown while their switch is on: a stored 1
  // activates M_off and a stored 0 hides S_off.
  menu->M_off = &m;
  menu->S_off = &s;
  gf::prefs().setInt("Music", 1);
  gf::prefs().setInt("Sound", 0);
  frame();
  EXPECT_TRUE(m.activeSelf());
  EXPECT_FALSE(s.activeSelf());
}

TEST_F(Menu, StorePagesCarryTheApplicationAndTheDeveloper) {
  // The expected addresses are put together from default settings rather than written out, so the
  // test holds only while the menu works from those same defaults.
  const gf::AppSettings settings;
  menu->Like();
  menu->More();
  menu->Privacy_Policy();
  EXPECT_EQ(gf::Log::count("open url " + settings.storeUrl + "/store/apps/details?id=" + settings.identifier),
            1);
  EXPECT_EQ(
      gf::Log::count("open url " + settings.storeUrl + "/store/apps/developer?id=" + settings.developerName),
      1);
  EXPECT_EQ(gf::Log::count("open url " + settings.privacyPolicyUrl), 1);
}

TEST_F(Menu, WatchedVideoPaysOneHundredCoinsOnlyWhenComplete) {
  menu->WatchComplete(false);
  // The balance stays at the starting 1000 after an unfinished video; a completed one makes it
  // 1000 + 100.
  EXPECT_EQ(gf::prefs().getInt("Doller"), 1000);
  menu->WatchComplete(true);
  EXPECT_EQ(gf::prefs().getInt("Doller"), 1100);
}

TEST_F(Menu, ExitYesQuits) {
  menu->Exit_Yes();
  frame();
  EXPECT_TRUE(world.quitRequested());
}

}  // namespace
