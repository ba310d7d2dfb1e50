/*
 * Tests the loader of the level table, first on the table the game ships and then on small broken
 * tables written to the temp directory. Each load reports through an error string: empty means
 * success, and a failed load must name the file and the reason. Every broken table must also yield
 * zero levels, so a partly read table never counts as a result.
 */
#include "content/LevelData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// The stream is a temporary, so it is flushed and closed at the end of its statement, before the
// loader opens the returned path.
std::filesystem::path writeTable(const std::string& name, const std::string& text) {
  auto path = std::filesystem::temp_directory_path() / ("gf_leveldata_" + name + ".json");
  std::ofstream(path) << text;
  return path;
}

TEST(LevelData, ShippedTableCoversEveryLevelWithAFairCurve) {
  std::string error;
  auto data = gf::content::loadLevelData(gf::content::levelDataFile(), error);
  ASSERT_EQ(error, "");
  // These are ASSERTs because the loops below index every list up to 99; a shorter list would be
  // read past its end.
  ASSERT_EQ(data.levelCount(), 100u);
  ASSERT_EQ(data.Coins_Gift.size(), 100u);
  ASSERT_EQ(data.Lifes.size(), 100u);
  ASSERT_EQ(data.Enemy_Counts.size(), 100u);
  ASSERT_GE(data.Enemy_Kinds.size(), 4u);
  for (size_t i = 0; i < 100; ++i) {
    ASSERT_EQ(data.Enemy_Counts[i].size(), data.Enemy_Kinds.size()) << "level " << i + 1;
    int released = 0;
    for (int n : data.Enemy_Counts[i]) released += n;
    // A hunt level with nobody to kill could never be won.
    EXPECT_GT(released, 0) << "level " << i + 1;
  }
  // Equal neighbours pass, so the curve may have flat stretches but may not dip. Starting at 1
  // keeps i - 1 inside the lists.
  for (size_t i = 1; i < 100; ++i) {
    EXPECT_GE(data.Zombie_Numbers[i], data.Zombie_Numbers[i - 1]) << "level " << i + 1;
    EXPECT_GE(data.Coins_Gift[i], data.Coins_Gift[i - 1]) << "level " << i + 1;
  }
  EXPECT_GT(data.Zombie_Numbers[0], 0);
  // The loop above would accept a table with the same number on every level; this demands that
  // level 100 ends higher than level 1.
  EXPECT_LT(data.Zombie_Numbers[0], data.Zombie_Numbers[99]);
}

TEST(LevelData, MalformedTablesAreRefusedWithTheFileAndRowNamed) {
  // Four kinds, then the rows; each case breaks one thing.
  const std::string kinds =
      R"("Enemy_Kinds": [{"prefab": "A"}, {"prefab": "B"}, {"prefab": "C"}, {"prefab": "D"}], )";
  // A valid tail with four counts for the four kinds. It leaves out "level" and "Zombie_Numbers"
  // so that a case can put its one wrong value there.
  const std::string row = R"("Coins_Gift": 1, "Lifes": 1, "Enemy_Counts": [1, 0, 2, 0])";
  const struct {
    std::string name;
    std::string text;
    // A part of the expected message, not all of it. Messages count rows from 1 ("row 1"), while
    // paths such as /levels/0 count from 0.
    const char* mentions;
  } cases[] = {
      {"notjson", "{ levels: [", "not valid JSON"},
      {"nolist", "{" + kinds + R"("rows": []})", "no \"levels\" list"},
      {"order", "{" + kinds + R"("levels": [{"level": 2, "Zombie_Numbers": 1, )" + row + "}]}",
       "row 1 should be level 1"},
      {"missing",
       "{" + kinds +
           R"("levels": [{"level": 1, "Zombie_Numbers": 1, "Lifes": 1, "Enemy_Counts": [1, 1, 1, 1]}]})",
       "no \"Coins_Gift\""},
      {"negative", "{" + kinds + R"("levels": [{"level": 1, "Zombie_Numbers": -4, )" + row + "}]}",
       "out of range"},
      {"fraction", "{" + kinds + R"("levels": [{"level": 1, "Zombie_Numbers": 2.5, )" + row + "}]}",
       "not a whole number"},
      {"nokinds", R"({"levels": [{"level": 1, "Zombie_Numbers": 1, )" + row + "}]}", "no \"Enemy_Kinds\""},
      {"threekinds",
       R"({"Enemy_Kinds": [{"prefab": "A"}, {"prefab": "B"}, {"prefab": "C"}], "levels": [{"level": 1, "Zombie_Numbers": 1, )" +
           row + "}]}",
       "/Enemy_Kinds: names 3 kinds; at least 4"},
      {"shortrow",
       "{" + kinds +
           R"("levels": [{"level": 1, "Zombie_Numbers": 1, "Coins_Gift": 1, "Lifes": 1, "Enemy_Counts": [1, 0, 2]}]})",
       "/levels/0/Enemy_Counts: gives 3 counts; there is one for each of the 4 Enemy_Kinds"},
      {"longrow",
       "{" + kinds +
           R"("levels": [{"level": 1, "Zombie_Numbers": 1, "Coins_Gift": 1, "Lifes": 1, "Enemy_Counts": [1, 0, 2, 0, 5]}]})",
       "gives 5 counts"},
      {"totalonly",
       "{" + kinds +
           R"("levels": [{"level": 1, "Zombie_Numbers": 1, "Coins_Gift": 1, "Lifes": 1, "Enemy_Counts": 3}]})",
       "/levels/0/Enemy_Counts"},
      {"negativecount",
       "{" + kinds +
           R"("levels": [{"level": 1, "Zombie_Numbers": 1, "Coins_Gift": 1, "Lifes": 1, "Enemy_Counts": [1, -1, 0, 0]}]})",
       "out of range"},
  };
  for (const auto& c : cases) {
    auto path = writeTable(c.name, c.text);
    std::string error;
    auto data = gf::content::loadLevelData(path, error);
    // These are EXPECTs, so a failing case still reaches the remove below and the remaining cases
    // still run.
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
