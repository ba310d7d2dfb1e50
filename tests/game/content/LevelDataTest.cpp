#include "content/LevelData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

std::filesystem::path writeTable(const std::string& name, const std::string& text) {
  auto path = std::filesystem::temp_directory_path() / ("gf_leveldata_" + name + ".json");
  std::ofstream(path) << text;
  return path;
}

TEST(LevelData, ShippedTableCoversEveryLevelWithAFairCurve) {
  std::string error;
  auto data = gf::content::loadLevelData(gf::content::levelDataFile(), error);
  ASSERT_EQ(error, "");
  ASSERT_EQ(data.levelCount(), 100u);
  ASSERT_EQ(data.Coins_Gift.size(), 100u);
  ASSERT_EQ(data.Lifes.size(), 100u);
  ASSERT_EQ(data.Enemy_Counts.size(), 100u);
  for (size_t i = 1; i < 100; ++i) {
    EXPECT_GE(data.Zombie_Numbers[i], data.Zombie_Numbers[i - 1]) << "level " << i + 1;
    EXPECT_GE(data.Coins_Gift[i], data.Coins_Gift[i - 1]) << "level " << i + 1;
  }
  EXPECT_GT(data.Zombie_Numbers[0], 0);
  EXPECT_LT(data.Zombie_Numbers[0], data.Zombie_Numbers[99]);
}

TEST(LevelData, MalformedTablesAreRefusedWithTheFileAndRowNamed) {
  const struct {
    const char* name;
    const char* text;
    const char* mentions;
  } cases[] = {
      {"notjson", "{ levels: [", "not valid JSON"},
      {"nolist", R"({"rows": []})", "no \"levels\" list"},
      {"order",
       R"({"levels": [{"level": 2, "Zombie_Numbers": 1, "Coins_Gift": 1, "Lifes": 1, "Enemy_Counts": 1}]})",
       "row 1 should be level 1"},
      {"missing", R"({"levels": [{"level": 1, "Zombie_Numbers": 1, "Lifes": 1, "Enemy_Counts": 1}]})",
       "no \"Coins_Gift\""},
      {"negative",
       R"({"levels": [{"level": 1, "Zombie_Numbers": -4, "Coins_Gift": 1, "Lifes": 1, "Enemy_Counts": 1}]})",
       "out of range"},
      {"fraction",
       R"({"levels": [{"level": 1, "Zombie_Numbers": 2.5, "Coins_Gift": 1, "Lifes": 1, "Enemy_Counts": 1}]})",
       "not a whole number"},
  };
  for (const auto& c : cases) {
    auto path = writeTable(c.name, c.text);
    std::string error;
    auto data = gf::content::loadLevelData(path, error);
    EXPECT_EQ(data.levelCount(), 0u) << c.name;
    EXPECT_NE(error.find(c.mentions), std::string::npos) << c.name << ": " << error;
    EXPECT_NE(error.find(path.string()), std::string::npos) << c.name;
    std::filesystem::remove(path);
  }
  std::string error;
  gf::content::loadLevelData("/nonexistent/levels.json", error);
  EXPECT_NE(error.find("cannot read"), std::string::npos);
}

}  // namespace
