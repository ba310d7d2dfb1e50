#include "game/flow/Level_Controller.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// The played time on the result panels: minutes grow past an hour instead of
// wrapping, and a clock that could not be kept reads as nothing played.
TEST(LevelClock, ReadsMinutesAndTwoDigitSeconds) {
  const struct {
    float seconds;
    const char* text;
  } cases[] = {
      {0, "0:00"},
      {0.99f, "0:00"},
      {9, "0:09"},
      {65.5f, "1:05"},
      {600, "10:00"},
      {3725, "62:05"},
      {-3, "0:00"},
      {std::numeric_limits<float>::quiet_NaN(), "0:00"},
      {std::numeric_limits<float>::infinity(), "0:00"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(gf::game::Level_Controller::clockText(c.seconds), c.text) << c.seconds;
}

}  // namespace
