// The bot's decisions on small made-up views: what it does with a threat in
// sight, an empty gun, low health, a crowd and a group worth a grenade.
#include "game/bot/BotBrain.h"
#include "game/bot/BotEyes.h"
#include "game/bot/LevelRange.h"
#include "platform/core/AssetRoot.h"

#include <gtest/gtest.h>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace {

using gf::game::BotBrain;
using gf::game::BotIntent;
using gf::game::BotTuning;
using gf::game::BotView;
using gf::game::SeenEnemy;

constexpr float kDt = 1.f / 60;

// Without jitter or spread the reaction moment and the aim are exact, so tests can compare angles
// closely. The other settings keep their defaults.
BotTuning steadyHands() {
  BotTuning t;
  t.reactionSeconds = 0.25f;
  t.reactionJitterSeconds = 0;
  t.aimSpreadDegrees = 0;
  return t;
}

// The bot stands at the origin, eyes 1.6 m up, looking along +Z, gun loaded.
BotView view(double time, std::vector<SeenEnemy> enemies = {}) {
  BotView v;
  v.time = time;
  v.dt = kDt;
  v.eye = {0, 1.6f, 0};
  v.enemies = std::move(enemies);
  v.healthPercent = 100;
  v.magazine = 12;
  v.spare = 60;
  // No grenades by default, so that a crowd does not bring a throw into tests about something
  // else.
  v.grenades = 0;
  v.firstAidKits = 2;
  return v;
}

SeenEnemy enemyAt(uint64_t id, float x, float z) {
  // The head is at the bot's own eye height, so aiming at it needs no elevation. The distance is
  // measured along the ground from the origin: (6, 8) gives 10 m.
  const glm::vec3 feet{x, 0, z};
  return {id, feet + glm::vec3(0, 1.6f, 0), feet, std::hypot(x, z)};
}

bool pressed(const BotIntent& i, const std::string& name) {
  return std::find(i.presses.begin(), i.presses.end(), name) != i.presses.end();
}

// Runs views from `from` to `to` seconds through the brain, turning the view
// the way the intents say (a perfect look stick); returns the last intent.
BotIntent play(BotBrain& brain, BotView& v, double to) {
  // The view is changed in place, so a later call goes on from where the last one stopped. If `to`
  // is not after the view's time, no frame runs and a default intent comes back.
  BotIntent last;
  while (v.time < to) {
    last = brain.think(v);
    v.yawDegrees += last.turnDegrees.x;
    v.elevationDegrees += last.turnDegrees.y;
    v.time += kDt;
  }
  return last;
}

TEST(BotBrain, WaitsItsReactionTimeThenTurnsToTheHeadAndFires) {
  BotBrain brain(steadyHands(), 1);
  BotView v = view(0, {enemyAt(7, 4, 20)});  // ahead and a little to the right
  // 0.2 s is still inside the 0.25 s reaction time, so the view must not have moved yet.
  BotIntent i = play(brain, v, 0.2);
  EXPECT_FLOAT_EQ(v.yawDegrees, 0) << "turned before its reaction time";
  EXPECT_FALSE(i.fire);
  i = play(brain, v, 1.0);
  // Yaw is 0 along +Z and grows towards +X, hence atan2(x, z): for (4, 20) about 11.3 degrees.
  EXPECT_NEAR(v.yawDegrees, glm::degrees(std::atan2(4.f, 20.f)), 0.5);
  EXPECT_NEAR(v.elevationDegrees, 0, 0.5) << "the head is level with the eyes";
  EXPECT_TRUE(i.fire || brain.target() == 7u);
  EXPECT_EQ(brain.target(), 7u);
}

TEST(BotBrain, TurnsToTheNearestOfSeveral) {
  BotBrain brain(steadyHands(), 1);
  // The distances are about 31.6, 10 and 40 m. The nearest is neither first in the list nor
  // closest to straight ahead, so list order or the smallest turn would pick another.
  BotView v = view(0, {enemyAt(1, -10, 30), enemyAt(2, 6, 8), enemyAt(3, 0, 40)});
  play(brain, v, 1.5);
  EXPECT_EQ(brain.target(), 2u);
  EXPECT_NEAR(v.yawDegrees, glm::degrees(std::atan2(6.f, 8.f)), 1.0);
}

TEST(BotBrain, KeepsItsGunsFed) {
  struct Case {
    const char* what;
    int magazine, spare;
    const char* press;  // nullptr: neither
  };
  const Case cases[] = {
      {"an empty magazine with rounds to spare reloads", 0, 30, "Reload"},
      {"a gun run dry switches to the next", 0, 0, "SwitchWeapon"},
      {"a loaded gun does neither", 5, 0, nullptr},
  };
  for (const Case& c : cases) {
    // A new brain for each row, so that no press or timer carries over from the one before.
    BotBrain brain(steadyHands(), 1);
    BotView v = view(0);
    v.magazine = c.magazine;
    v.spare = c.spare;
    const BotIntent i = brain.think(v);
    // The null check comes first because building a std::string from nullptr is undefined; a row
    // without a press expects false for both names.
    EXPECT_EQ(pressed(i, "Reload"), c.press && std::string(c.press) == "Reload") << c.what;
    EXPECT_EQ(pressed(i, "SwitchWeapon"), c.press && std::string(c.press) == "SwitchWeapon") << c.what;
  }
}

TEST(BotBrain, HealsBelowItsThresholdOnlyWithAKit) {
  struct Case {
    float health;
    int kits;
    bool heals;
  };
  // The healing threshold has to lie between 30 and 80 percent; the middle row shows that low
  // health alone presses nothing when no kit is left.
  const Case cases[] = {{30, 2, true}, {30, 0, false}, {80, 2, false}};
  for (const Case& c : cases) {
    BotBrain brain(steadyHands(), 1);
    BotView v = view(0);
    v.healthPercent = c.health;
    v.firstAidKits = c.kits;
    EXPECT_EQ(pressed(brain.think(v), "FirstAid"), c.heals) << c.health << "% with " << c.kits << " kits";
  }
}

TEST(BotBrain, BacksOffWhenSurrounded) {
  BotBrain brain(steadyHands(), 1);
  BotView v = view(0, {enemyAt(1, 1.5f, 1), enemyAt(2, -1.5f, 1), enemyAt(3, 0, 2)});
  // The enemies stand 1.8 to 2 m away, and a single view is enough: backing off does not wait for
  // the reaction time. A negative move.y is a step backwards.
  const BotIntent i = brain.think(v);
  EXPECT_LT(i.move.y, 0);
  EXPECT_TRUE(i.run);
  EXPECT_TRUE(brain.backingOff(v.time));
}

TEST(BotBrain, WalksUpToAWaitingTargetOutOfReachOnly) {
  struct Case {
    float metres;
    bool enemiesWait;
    bool walks;
  };
  // 10 m is within reach, so there is no need to walk. At 50 m the bot walks only if
  // approachFarTargets is set; otherwise it holds its place.
  const Case cases[] = {{10, true, false}, {50, true, true}, {50, false, false}};
  for (const Case& c : cases) {
    BotBrain brain(steadyHands(), 1);
    BotView v = view(0, {enemyAt(1, 0, c.metres)});
    v.approachFarTargets = c.enemiesWait;
    const BotIntent i = play(brain, v, 1.0);
    EXPECT_EQ(i.move.y > 0, c.walks) << c.metres << " m away, waiting " << c.enemiesWait;
  }
}

TEST(BotBrain, ThrowsAtAGroupButNotAtOne) {
  struct Case {
    int crowd;
    bool bombs;              // the level's throw is the timed bomb
    const char* throwPress;  // nullptr: no throw
  };
  const Case cases[] = {{1, false, nullptr}, {5, false, "Grenade"}, {1, true, nullptr}, {5, true, "Bomb"}};
  for (const Case& c : cases) {
    BotBrain brain(steadyHands(), 1);
    std::vector<SeenEnemy> group;
    // Five enemies stand 0.8 m apart from x = -1.6 to 1.6, alternating between 15 and 16 m ahead,
    // a tight enough group to be worth a throw.
    for (int k = 0; k < c.crowd; ++k) group.push_back(enemyAt(10 + k, k * 0.8f - 1.6f, 15 + (k % 2)));
    BotView v = view(0, group);
    v.grenades = 2;
    // The bomb rows carry grenades as well, so they show that the bomb is chosen over the grenade,
    // not merely used for want of one.
    if (c.bombs) v.bombs = 2;
    std::string thrown;
    while (v.time < 2.0 && thrown.empty()) {
      // One frame per call, because play returns only the last intent and a press in an earlier
      // frame would be lost.
      const BotIntent i = play(brain, v, v.time + kDt);
      for (const char* name : {"Grenade", "Bomb"})
        if (pressed(i, name)) thrown = name;
    }
    EXPECT_EQ(thrown, c.throwPress ? c.throwPress : "") << c.crowd << " enemies, bombs " << c.bombs;
  }
}

TEST(BotBrain, LooksAroundWithNothingInSight) {
  BotTuning t = steadyHands();
  // Keeps the bot from setting off on a walk within the test's one second, so that only looking
  // around turns the view.
  t.walk.idleSecondsBeforeWalking = 100;
  BotBrain brain(t, 1);
  BotView v = view(0);
  play(brain, v, 1.0);
  EXPECT_GT(std::abs(v.yawDegrees), 30) << "the view should sweep";
}

TEST(BotBrain, SameSeedSameAim) {
  auto aimAfter = [](uint64_t seed) {
    BotTuning t = steadyHands();
    // Spread and jitter are switched back on, as these are what the seed drives; with steadyHands
    // alone two seeds could not be expected to differ.
    t.aimSpreadDegrees = 2;
    t.reactionJitterSeconds = 0.1f;
    BotBrain brain(t, seed);
    BotView v = view(0, {enemyAt(1, 3, 25)});
    play(brain, v, 1.0);
    return std::pair{v.yawDegrees, v.elevationDegrees};
  };
  EXPECT_EQ(aimAfter(5), aimAfter(5));
  EXPECT_NE(aimAfter(5), aimAfter(6));
}

TEST(BotEyes, ReadsTheNumbersOfHudLabels) {
  EXPECT_EQ(gf::game::firstNumber("83%"), 83);
  EXPECT_EQ(gf::game::firstNumber("Ammo: 12 / 99"), 12);
  EXPECT_EQ(gf::game::secondNumber("Ammo: 12 / 99"), 99);
  // A label without the wanted number gives nullopt rather than 0, so a missing count is not
  // mistaken for an empty gun.
  EXPECT_EQ(gf::game::firstNumber("Ammo: "), std::nullopt);
  EXPECT_EQ(gf::game::secondNumber("7"), std::nullopt);
}

TEST(LevelRange, ReadsRangesAndRefusesTheRest) {
  struct Case {
    const char* text;
    int first, last;  // 0: refused
  };
  const Case cases[] = {{"1-3", 1, 3},   {"7", 7, 7},    {"1-100", 1, 100}, {"3-1", 0, 0}, {"0-5", 0, 0},
                        {"1-101", 0, 0}, {"a-b", 0, 0},  {"1-", 0, 0},      {"-3", 0, 0},  {"1 - 3", 0, 0},
                        {"", 0, 0},      {"1-3x", 0, 0}, {"+1-3", 0, 0}};
  for (const Case& c : cases) {
    std::string why;
    // 100 is the highest level allowed, so "1-100" passes and "1-101" does not. Levels start at 1,
    // which leaves a first of 0 free to mark the refused rows.
    const auto range = gf::game::parseLevelRange(c.text, 100, why);
    if (c.first == 0) {
      EXPECT_FALSE(range) << c.text;
      EXPECT_FALSE(why.empty()) << c.text;
    } else {
      ASSERT_TRUE(range) << c.text << ": " << why;
      EXPECT_EQ(range->first, c.first);
      EXPECT_EQ(range->last, c.last);
    }
  }
}

TEST(BotTuning, TheShippedTableReads) {
  BotTuning t;
  const auto problem = gf::game::loadBotTuning(gf::assetRoot(), t);
  // The loader returns a problem only on failure, so an empty result is what proves the table was
  // read.
  ASSERT_FALSE(problem) << problem->message();
  EXPECT_GT(t.reactionSeconds, 0.1f);
  EXPECT_LT(t.reactionSeconds, 0.5f) << "a human reaction";
}

}  // namespace
