/*
 * Drives a countdown button with a clock set by hand and checks its readiness, label, saved end
 * time and single report when the wait is over. The end time lives in the preference store under
 * the button's ID, so what remains is worked out from the store and the clock and not from counted
 * frames. The fixture therefore installs the store before any countdown is touched.
 */
#include "platform/app/AppServices.h"
#include "platform/app/CountdownTimerButton.h"
#include "platform/core/World.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

namespace gf {
namespace {

class Granter : public Component {
  GF_COMPONENT(Granter, Component)
 public:
  int granted = 0;
  void Grant() { ++granted; }
  static void reflect(ClassBuilder<Granter>& c) { c.op("Grant", &Granter::Grant); }
};

class CountdownTimerButtonTest : public ::testing::Test {
 protected:
  // Declared before the world, so it is destroyed after the components that may use it.
  std::unique_ptr<PreferenceStore> store = PreferenceStore::openInMemory();
  World world;
  AppServices& app = world.addService<AppServices>();
  GameObject& object = world.createObject("RestoreLife");
  Button* button = object.addComponent<Button>();
  Text* label = object.addComponent<Text>();
  Granter* granter = object.addComponent<Granter>();
  CountdownTimerButton* timer = object.addComponent<CountdownTimerButton>();

  CountdownTimerButtonTest() {
    setCurrentPrefs(store.get());
    app.setClockOverride(1000);
    timer->countdownSeconds = 60;
    timer->buttonID = "RestoreLife";
    timer->button = button;
    timer->label = label;
    timer->onReady.push_back({granter, "Grant", {}, {}});
  }
  // The current store is a global setting, so it is cleared before the store itself goes and
  // cannot leak into the next test.
  ~CountdownTimerButtonTest() override { setCurrentPrefs(nullptr); }
  // Sets an absolute time, then runs one frame so that the button, label and report catch up.
  void at(double seconds) {
    app.setClockOverride(seconds);
    world.step(1.f / 60.f);
  }
};

TEST_F(CountdownTimerButtonTest, NeverStartedIsReadyWithNothingToGrant) {
  at(1000);
  EXPECT_TRUE(timer->isReady());
  EXPECT_TRUE(button->interactable);
  EXPECT_EQ(label->text, "READY");
  EXPECT_EQ(granter->granted, 0);
}

TEST_F(CountdownTimerButtonTest, ClickRestartsOnlyAnExpiredCountdown) {
  timer->RewardButtonClicked();
  at(1000);
  EXPECT_FALSE(timer->isReady());
  EXPECT_FALSE(button->interactable);
  EXPECT_EQ(label->text, "00:01:00");
  // 29.5 s remain of the countdown that ends at 1060, and the label rounds them up to 30.
  at(1030.5);
  EXPECT_EQ(label->text, "00:00:30");
  timer->RewardButtonClicked();  // still counting: left alone
  at(1059);
  EXPECT_EQ(label->text, "00:00:01");
  at(1060);
  EXPECT_TRUE(timer->isReady());
  EXPECT_EQ(granter->granted, 1);
  at(1100);
  EXPECT_EQ(granter->granted, 1) << "reported once";
  timer->RewardButtonClicked();
  at(1100);
  EXPECT_DOUBLE_EQ(timer->remainingSeconds(), 60);
}

TEST_F(CountdownTimerButtonTest, EndTimeSurvivesInTheStore) {
  timer->RewardButtonClicked();
  EXPECT_TRUE(store->hasKey("TimerButton.RestoreLife"));
  // A second button with the same ID finds the saved end time: 1000 + 60 - 1045 leaves 15 s.
  GameObject& again = world.createObject("Again");
  auto* other = again.addComponent<CountdownTimerButton>();
  other->countdownSeconds = 60;
  other->buttonID = "RestoreLife";
  app.setClockOverride(1045);
  EXPECT_DOUBLE_EQ(other->remainingSeconds(), 15);
}

TEST_F(CountdownTimerButtonTest, DisabledButtonStillTakesClicksButHoldsItsReport) {
  timer->setEnabled(false);
  timer->RewardButtonClicked();
  at(1061);
  // Readiness follows from the clock even while the component is disabled. The report needs a
  // frame with it enabled.
  EXPECT_TRUE(timer->isReady());
  EXPECT_EQ(granter->granted, 0);
  timer->setEnabled(true);
  at(1062);
  EXPECT_EQ(granter->granted, 1);
}

TEST_F(CountdownTimerButtonTest, FarFutureEndTimeNeverWaitsLongerThanOneCountdown) {
  // The wait is capped at countdownSeconds, so a wrong clock or value cannot lock the button for
  // longer. Text that is not a number counts as no countdown.
  store->setString("TimerButton.RestoreLife", "99999999999");
  EXPECT_DOUBLE_EQ(timer->remainingSeconds(), 60);
  store->setString("TimerButton.RestoreLife", "garbage");
  EXPECT_TRUE(timer->isReady());
}

}  // namespace
}  // namespace gf
