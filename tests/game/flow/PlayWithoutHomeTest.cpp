#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// A run that starts straight in the gameplay scene has no run context and no
// level map; it must report what is missing and keep running.
TEST(PlayWithoutHome, RunsTwentySecondsAndExitsCleanly) {
  const auto profile = std::filesystem::temp_directory_path() / "gravefire-flow-play-only";
  std::filesystem::remove_all(profile);
  const std::string cmd = std::string("\"") + GF_BINARY +
                          "\" --headless --seed 1 --scene Play --frames 1200 --profile \"" +
                          profile.string() + "\" 2>/dev/null";
  const int status = std::system(cmd.c_str());
  EXPECT_EQ(status, 0);
  std::filesystem::remove_all(profile);
}

}  // namespace
