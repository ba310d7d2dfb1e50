/*
 * Tests how prop placements get from a JSON table into a world. The loader turns a file into rows
 * grouped by scene, checking them against the prefab library, so the fixture loads that library
 * first. A table then has to be made current with useWorldProps before placeWorldProps can put one
 * scene's rows under a "WorldProps" object. The current table is shared by the whole process, so
 * the test that replaces it puts the earlier one back.
 */
#include "content/WorldProps.h"

#include "game/EditedAssets.h"
#include "platform/core/GameObject.h"
#include "platform/core/PrefabLibrary.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

namespace {

using gf::content::loadWorldProps;
using gf::content::PropPlacement;

// The prefix differs from the one in the level data tests. Both use a case called "notjson", and a
// shared prefix would let the two overwrite each other's file when run side by side.
std::filesystem::path writeTable(const std::string& name, const std::string& text) {
  auto path = std::filesystem::temp_directory_path() / ("gf_worldprops_" + name + ".json");
  std::ofstream(path) << text;
  return path;
}

// Rows are checked against the prefabs, which the game loads first.
class WorldProps : public ::testing::Test {
 protected:
  // The library outlives a single test, so it is loaded only when "Bush" is not there yet. A fatal
  // failure here makes gtest skip the test body, and errors.front() is read only in that failure
  // case.
  void SetUp() override {
    if (gf::PrefabLibrary::has("Bush")) return;
    std::vector<std::string> errors;
    ASSERT_TRUE(gf::PrefabLibrary::loadAll(errors)) << errors.front();
  }
};

TEST_F(WorldProps, TheShippedStreetsHoldEveryKindOfPropInsideTheWalls) {
  std::string error;
  const auto table = loadWorldProps(gf::content::worldPropsFile(), error);
  ASSERT_EQ(error, "");
  // Checked first because at("Play") below throws when the scene is absent.
  ASSERT_TRUE(table.scenes.count("Play"));
  std::set<std::string> kinds;
  for (const PropPlacement& p : table.scenes.at("Play")) {
    kinds.insert(p.prefab);
    // The limit applies to each ground axis by itself and is strict: 61.9 passes and 62 fails.
    // Height is not checked.
    EXPECT_LT(std::abs(p.position.x), 62) << p.name;
    EXPECT_LT(std::abs(p.position.z), 62) << p.name;
  }
  for (const char* kind : {"FirstAidKit", "ArmoredBox", "SpearTrap", "Door", "ExplosiveBarrel", "Bush",
                           "WindFan", "SpinningSign", "Spotlight", "DayNight"})
    EXPECT_TRUE(kinds.count(kind)) << kind;
}

TEST_F(WorldProps, MalformedPlacementsAreRefusedWithTheFilePlaceAndReason) {
  const struct {
    const char* name;
    const char* text;
    const char* mentions;
  } cases[] = {
      {"notjson", R"({"format": 1, "Play": [)", "not valid JSON"},
      {"format", R"({"format": 2, "Play": []})", "/format: is format 2"},
      {"scene", R"({"format": 1, "Plya": []})", "/Plya: unknown key \"Plya\""},
      {"notalist", R"({"format": 1, "Play": {}})", "/Play: \"Play\" is not a list"},
      {"prefab", R"({"format": 1, "Play": [{"prefab": "Crate", "position": [0, 0, 0]}]})",
       "/Play/0/prefab: names no prefab the game knows (\"Crate\")"},
      {"noposition", R"({"format": 1, "Hunt": [{"prefab": "Bush"}]})", "/Hunt/0: has no \"position\""},
      {"short", R"({"format": 1, "Play": [{"prefab": "Bush", "position": [1, 2]}]})",
       "/Play/0/position: \"position\" is not a list of 3 numbers"},
      {"text", R"({"format": 1, "Play": [{"prefab": "Bush", "position": [1, "2", 3]}]})",
       "/Play/0/position/1: position[1] is not a number"},
      {"far", R"({"format": 1, "Play": [{"prefab": "Bush", "position": [1, 2, 1e9]}]})",
       "/Play/0/position/2: position[2] is out of range"},
      {"typo", R"({"format": 1, "Play": [{"prefab": "Bush", "position": [0, 0, 0], "rotaton": [0, 1, 0]}]})",
       "/Play/0/rotaton: unknown key \"rotaton\""},
      {"path", R"({"format": 1, "Play": [{"prefab": "Bush", "name": "a/b", "position": [0, 0, 0]}]})",
       "/Play/0/name: must be a name without \"/\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto path = writeTable(c.name, c.text);
    std::string error;
    const auto table = loadWorldProps(path, error);
    // One bad row empties the whole result; the good rows are not kept.
    EXPECT_TRUE(table.scenes.empty());
    // The colon and space belong to the check: the message has to give the full path first, then
    // the place inside the file.
    EXPECT_NE(error.find(path.string() + ": "), std::string::npos) << error;
    EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    std::filesystem::remove(path);
  }
}

TEST_F(WorldProps, AScenePlacesItsOwnRowsByNameAndPose) {
  std::string error;
  const auto path = writeTable("placed", R"({"format": 1,
    "Play": [{"prefab": "Bush", "name": "Hedge", "position": [3, 0, -4], "rotation": [0, 90, 0]},
             {"prefab": "Bush", "position": [5, 0, 5]}],
    "Hunt": [{"prefab": "FirstAidKit", "position": [0, 1, 0]}]})");
  auto table = loadWorldProps(path, error);
  // The rows are in memory once the load returns, so the file can go before they are used.
  std::filesystem::remove(path);
  ASSERT_EQ(error, "");
  // A copy, since useWorldProps replaces the current table; the last line of this test restores
  // it.
  const auto before = gf::content::worldProps();
  gf::content::useWorldProps(std::move(table));
  gf::World world;
  gf::content::placeWorldProps(world, "Play");
  gf::GameObject* hedge = world.find("WorldProps/Hedge");
  ASSERT_NE(hedge, nullptr);
  EXPECT_EQ(hedge->transform().position(), glm::vec3(3, 0, -4));
  EXPECT_NEAR(hedge->transform().eulerAngles().y, 90, 1e-3f);
  // The second row gives no name, so its object is looked up under the prefab's name.
  EXPECT_NE(world.find("WorldProps/Bush"), nullptr) << "named after its prefab";
  EXPECT_EQ(world.find("WorldProps/FirstAidKit"), nullptr) << "the other scene's";
  gf::World other;
  gf::content::placeWorldProps(other, "Sandbox");
  EXPECT_EQ(other.find("WorldProps"), nullptr) << "a scene without a section places nothing";
  gf::content::useWorldProps(before);
}

// The edit adds one letter to a prefab name. The expected place and reason match the "prefab" case
// of the loader test above, this time reached through the game's own start.
TEST_F(WorldProps, AFaultyPlacementStopsTheGameAndLeavesTheProfileAlone) {
  gf::test::expectRefusal(
      "levels/world_props.json",
      [](const gf::test::AssetCopy& a) {
        a.set("levels/world_props.json", "/Play/0/prefab", "FirstAidKitt");
      },
      "/Play/0/prefab", "names no prefab the game knows");
}

}  // namespace
