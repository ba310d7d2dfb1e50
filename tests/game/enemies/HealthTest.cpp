/*
 * Exercises the player's integer health in a small world that holds one player object, a label, a
 * fill image and a blood overlay. Some tests call SetDamage and look at once, which isolates what
 * the blow itself writes; others step frames first, so that the component's own update has
 * refreshed the label, the fill and the overlay. Later tests add a WinLostPopup and let zero
 * health bring up the loss panel and equal kill totals the win panel.
 */
#include "game/enemies/Health.h"

#include "EnemyWorld.h"
#include "game/flow/WinLostPopup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

#include <cstdint>
#include <limits>

namespace gf::game {
namespace {

class HealthTest : public testing::EnemyWorld {
 protected:
  // The label, the fill and the overlay are wired up before a test steps its first frame.
  // GoogleTest builds a new fixture for each test, so no health or overlay state carries over.
  HealthTest() {
    gf::GameObject& p = world.createObject("Player(Clone)");
    p.tag = "Player";
    health = p.addComponent<Health>();
    health->textHealth = world.createObject("HealthLabel").addComponent<gf::Text>();
    health->filler = world.createObject("HealthFill").addComponent<gf::Image>();
    health->Blood = world.createObject("Blood").addComponent<gf::RawImage>();
  }
  float bloodAlpha() const { return health->Blood->color.a; }

  Health* health;
};

constexpr int kLowest = std::numeric_limits<std::int32_t>::min();
constexpr int kHighest = std::numeric_limits<std::int32_t>::max();

struct BloodCase {
  int start, blow, expectedHealth;
  float expectedAlpha;
};

// No frame is stepped here, so the alpha is exactly what SetDamage left. At 19 it is (20 - 19) *
// 0.04 + 0.2 = 0.24; at -20 the same sum would give 1.8, which is held at 1.
TEST_F(HealthTest, BloodThickensBelowTwenty) {
  const BloodCase cases[] = {
      {25, 10, 15, 0.4f},  // (20 - 15) * 0.04 + 0.2
      {25, 5, 20, 0.2f},   // exactly 20
      {20, 1, 19, 0.24f},
      {10, 10, 0, 1.0f},
      {10, 30, -20, 1.0f},  // shown fully opaque
      // Health far below 0 stays at the lowest an int32 holds, and a huge
      // negative blow (a heal) at the highest, instead of wrapping round.
      {kLowest + 5, 10, kLowest, 1.0f},
      {kHighest - 5, -10, kHighest, 0},
  };
  for (const BloodCase& c : cases) {
    health->health = c.start;
    // Starting each case fully transparent keeps the previous alpha from passing for a new one.
    health->Blood->color = gf::Color(1, 1, 1, 0);
    health->SetDamage(c.blow);
    EXPECT_EQ(health->health, c.expectedHealth);
    EXPECT_NEAR(bloodAlpha(), c.expectedAlpha, 1e-5f) << c.start << " - " << c.blow;
    EXPECT_EQ(health->Blood->color.r, 1);
  }
}

TEST_F(HealthTest, PhysicsStepsShowHealthAndClearTheOverlayAboveTwenty) {
  frames(1);
  EXPECT_EQ(health->textHealth->text, "100%");
  health->health = 25;
  health->SetDamage(10);
  frames(3);
  EXPECT_EQ(health->textHealth->text, "15%");
  EXPECT_FLOAT_EQ(health->filler->fillAmount(), 0.15f);
  EXPECT_NEAR(bloodAlpha(), 0.4f, 1e-5f) << "a hurt player keeps the overlay";

  health->health = 100;  // a first-aid pickup writes it directly
  frames(2);
  EXPECT_EQ(bloodAlpha(), 0);
  EXPECT_EQ(health->textHealth->text, "100%");

  // 100 - 102 leaves -2 in the field; only the display stops at zero.
  health->SetDamage(102);  // a killing blow overshoots
  frames(3);
  EXPECT_EQ(health->health, -2);
  EXPECT_EQ(health->textHealth->text, "0%");
  EXPECT_EQ(health->filler->fillAmount(), 0);
}

// 20 is the border: the blow writes 0.2 there, and the update clears the overlay only above 20, so
// ten frames leave it alone.
TEST_F(HealthTest, AtExactlyTwentyTheOverlayKeepsWhatTheBlowSet) {
  health->health = 25;
  health->SetDamage(5);
  frames(10);
  EXPECT_NEAR(bloodAlpha(), 0.2f, 1e-5f);
  health->SetHealthToFull();
  frames(2);
  EXPECT_EQ(health->health, 100);
  EXPECT_EQ(bloodAlpha(), 0);
}

TEST_F(HealthTest, ZeroHealthOpensTheLossPanelOnEveryStep) {
  auto* popup = world.createObject("Popup").addComponent<WinLostPopup>();
  gf::GameObject& lost = world.createObject("Lost");
  lost.setActive(false);
  popup->lostObj = &lost;
  popup->TotalEnamyInLevel = 3;  // keep the win out of the way
  frames(2);
  EXPECT_FALSE(lost.activeSelf());

  health->SetDamage(100);
  frames(1);
  EXPECT_TRUE(lost.activeSelf());
  // Hiding the panel by hand shows that it is opened again on a step, not just once when health
  // reaches 0.
  lost.setActive(false);
  frames(1);
  EXPECT_TRUE(lost.activeSelf()) << "re-shown while health stays at 0";
}

TEST_F(HealthTest, EqualTotalsAskThePopupForTheWin) {
  auto* popup = world.createObject("Popup").addComponent<WinLostPopup>();
  gf::GameObject& win = world.createObject("Win");
  win.setActive(false);
  popup->winObj = &win;
  popup->TotalEnamyInLevel = 2;
  popup->TotalKilledEnamy = 1;
  seconds(3);
  EXPECT_FALSE(win.activeSelf());
  popup->TotalKilledEnamy = 2;
  seconds(2);
  EXPECT_TRUE(win.activeSelf());
}

TEST_F(HealthTest, NoPopupInTheSceneIsReportedOnce) {
  frames(5);
  EXPECT_EQ(gf::Log::count("no WinLostPopup"), 1);
}

}  // namespace
}  // namespace gf::game
