#include "game/flow/WinLostPopup.h"

#include "FlowWorld.h"
#include "platform/core/GameObject.h"

#include <gtest/gtest.h>

namespace {

using gf::game::WinLostPopup;

// The player's health asks for the win on every physics step while the
// popup's totals agree; these drive the popup the same way.
struct WinRoutine : ::testing::Test {
  FlowWorld fw;
  gf::World& w = fw.world();
  WinLostPopup* popup = nullptr;
  gf::GameObject* win = nullptr;

  void SetUp() override {
    gf::GameObject& host = w.createObject("Popup");
    popup = host.addComponent<WinLostPopup>();
    win = &w.createObject("Win", &host);
    win->setActive(false);
    popup->winObj = win;
    gf::prefs().setInt("Doller", 1000);
    gf::prefs().setInt("LIFE", 5);
  }

  // Asks on every frame for `seconds` while the totals agree, and reports
  // the most routines that were alive at once.
  size_t askFor(float seconds) {
    size_t most = 0;
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) {
      if (popup->TotalEnamyInLevel == popup->TotalKilledEnamy) popup->WinCall();
      most = std::max(most, w.routineCount());
      w.step(1.f / 60.f);
    }
    return most;
  }
};

TEST_F(WinRoutine, TotalsStuckAtZeroKeepOneRoutineAndAskForOneAdvert) {
  EXPECT_LE(askFor(1.4f), 1u);
  EXPECT_FALSE(popup->once) << "the advert waits 1.5 s after the first ask";
  EXPECT_LE(askFor(10), 1u) << "a whole wave level of asks never piles up routines";
  EXPECT_TRUE(popup->once);
  EXPECT_FALSE(popup->isShowing) << "nobody killed, nothing won";
  EXPECT_EQ(gf::prefs().getInt("Doller"), 1000);
}

TEST_F(WinRoutine, TheLastKillWinsOnceAfterTheDelay) {
  popup->TotalEnamyInLevel = 6;
  popup->TotalKilledEnamy = 5;
  askFor(2);
  popup->TotalKilledEnamy = 6;
  askFor(1.4f);
  EXPECT_FALSE(win->activeSelf());
  askFor(0.2f);
  EXPECT_TRUE(win->activeSelf());
  askFor(5);
  EXPECT_EQ(gf::prefs().getInt("Doller"), 1100) << "paid once however long the asks go on";
  EXPECT_EQ(gf::prefs().getInt("LIFE"), 6);
}

TEST_F(WinRoutine, NoWinWhileTheSpawnerIsStillReleasing) {
  // Every enemy out so far is dead, but more are on their way.
  popup->setReleasing(true);
  popup->TotalEnamyInLevel = popup->TotalKilledEnamy = 2;
  askFor(4);
  EXPECT_FALSE(popup->isShowing);
  popup->setReleasing(false);
  askFor(1.6f);
  EXPECT_TRUE(popup->isShowing);
  EXPECT_EQ(gf::prefs().getInt("Doller"), 1100);
}

TEST_F(WinRoutine, AHiddenPopupDropsItsWaitingRoutineAndAsksAgainWhenShown) {
  popup->TotalEnamyInLevel = popup->TotalKilledEnamy = 3;
  askFor(0.5f);
  ASSERT_TRUE(popup->winPending());
  popup->gameObject().setActive(false);
  EXPECT_FALSE(popup->winPending());
  popup->gameObject().setActive(true);
  askFor(1.6f);
  EXPECT_TRUE(popup->isShowing);
}

}  // namespace
