/*
 * Checks the rules that turn a level number into a terrain, a start number and a respawn pause,
 * each against a table of expected results. Levels with a fixed answer are asked once; levels that
 * draw their start are asked thousands of times from one seed, so the frequencies can be compared
 * with the stated odds and come out alike on each run.
 */
#include "game/flow/LevelRules.h"

#include "platform/core/Random.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using gf::game::chooseLevelStart;
using gf::game::TerrainChoice;

struct Fixed {
  int level;
  TerrainChoice terrain;
  std::optional<int> start;
};

TEST(LevelStart, LevelsWithoutADrawAreFixedOrKeepTheScene) {
  const Fixed cases[] = {
      {10, TerrainChoice::Keep, std::nullopt}, {11, TerrainChoice::First, 2},
      {14, TerrainChoice::First, 2},           {15, TerrainChoice::Keep, std::nullopt},
      {16, TerrainChoice::Keep, std::nullopt}, {30, TerrainChoice::Keep, std::nullopt},
      {31, TerrainChoice::Keep, std::nullopt},
  };
  for (const Fixed& c : cases) {
    const auto choice = chooseLevelStart(c.level);
    EXPECT_EQ(choice.terrain, c.terrain) << "level " << c.level;
    EXPECT_EQ(choice.startNumber, c.start) << "level " << c.level;
  }
}

struct Drawn {
  int level;
  TerrainChoice terrain;
  std::map<int, int> eighths;  // start number -> chance in eighths
};

TEST(LevelStart, DrawnStartsFollowTheirOdds) {
  const Drawn cases[] = {
      {1, TerrainChoice::First, {{5, 4}, {6, 4}}},
      {9, TerrainChoice::First, {{5, 4}, {6, 4}}},
      {17, TerrainChoice::Second, {{4, 4}, {8, 4}}},
      {29, TerrainChoice::Second, {{4, 4}, {8, 4}}},
      {40, TerrainChoice::Second, {{0, 3}, {7, 2}, {1, 2}, {3, 1}}},
  };
  gf::Random::seed(7);
  constexpr int kDraws = 16000;
  for (const Drawn& c : cases) {
    std::map<int, int> seen;
    for (int i = 0; i < kDraws; ++i) {
      const auto choice = chooseLevelStart(c.level);
      ASSERT_EQ(choice.terrain, c.terrain) << "level " << c.level;
      // The value is dereferenced on the next line, so an empty start must end the test here.
      ASSERT_TRUE(choice.startNumber) << "level " << c.level;
      ++seen[*choice.startNumber];
    }
    // Catches a start that is drawn but not listed, and has to come before the loop, where
    // seen[start] would insert a zero entry for a start never drawn.
    ASSERT_EQ(seen.size(), c.eighths.size()) << "level " << c.level;
    for (const auto& [start, eighths] : c.eighths) {
      // For level 40, start 0 has 3 of 8 chances: 16000 * 3 / 8 = 6000 draws, accepted within 320
      // either way.
      const double expected = kDraws * eighths / 8.0;
      EXPECT_NEAR(seen[start], expected, kDraws * 0.02) << "level " << c.level << ", start " << start;
    }
  }
}

TEST(RespawnRhythm, PausesByLevelBand) {
  const std::pair<int, std::optional<float>> cases[] = {
      {1, 3.f},           {4, 3.f},           {5, std::nullopt}, {6, 5.f},  {14, 5.f},
      {15, std::nullopt}, {16, std::nullopt}, {17, 7.f},         {29, 7.f}, {30, std::nullopt},
      {31, std::nullopt}, {32, 9.f},          {100, 9.f},
  };
  for (const auto& [level, pause] : cases)
    EXPECT_EQ(gf::game::respawnDurationFor(level), pause) << "level " << level;
}

}  // namespace
