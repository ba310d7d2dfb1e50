// The real binary against an edited copy of the designer's data: an edit of
// a table changes the game, and a faulty table stops it before it touches
// the player's profile.
#include "game/EditedAssets.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using gf::test::AssetCopy;
using gf::test::EditedGame;
using gf::test::Outcome;
using gf::test::readText;
using nlohmann::json;

// Each row names its edits by file, JSON pointer and new value, followed by a script for the
// edited game. The new values differ from the shipped ones, such as a life at 300 coins instead of
// 500, so a table that is not read gives itself away.
TEST(EditedTables, EachTableFileChangesTheGame) {
  // The expected numbers follow from the edits. In economy, 1000 coins less 300 leave 700 and LIFE
  // goes from 0 to 1. In spawner, health starts at 250 and rises by 50 after 2 s, so 2.1 s show
  // 300. In player_upgrade, an upgrade at 400 leaves 600 of a fresh profile's 1000. In gun_shop,
  // the upgrade brings 1000 down to 800 and the gun at 500 leaves 300.
  const EditedGame games[] = {
      {"economy",
       {{"tables/economy.json", "/lives/price", 300}},
       R"(profile fresh
load Home
frames 2
expect text Canvas/Popups/NewLifeShop/Body/Info == "Buy one life for 300 coins."
expect text Canvas/Popups/NewLifeShop/Body/Buy/Label == "BUY  300"
pref set LIFE int 0
pref set Doller int 1000
call Button_Controllers.instance BuyLifeClick
expect pref Doller == 700
expect pref LIFE == 1
)"},
      {"spawner",
       {{"tables/spawner.json", "/start/health", 250},
        {"tables/spawner.json", "/upgradeSeconds", 2},
        {"tables/spawner.json", "/rise/health", 50}},
       R"(profile fresh
load Home
frames 2
set DDOL.Inst Selected_Level 1
load Play
expect field EnemySpawner.instance currentHealth ~= 250
run 2.1
expect field EnemySpawner.instance currentHealth ~= 300
)"},
      {"level_rules",
       {{"tables/level_rules.json", "/respawn/0/seconds", 4},
        {"tables/level_rules.json", "/start/2/startPoints", json::array({3})}},
       R"(profile fresh
load Home
frames 2
set DDOL.Inst Selected_Level 3
load Play
expect field EnemySpawner.instance respawnDuration == 4
expect logcount "Respawn ...... 4" == 1
load Home
set DDOL.Inst Selected_Level 11
load Play
expect field EnemySpawner.instance Player_Pos_Number == 3
)"},
      {"player_upgrade",
       {{"tables/player_upgrade.json", "/upgrades/health/values/1", 11},
        {"tables/player_upgrade.json", "/upgrades/health/price", 400}},
       R"(profile fresh
load Home
frames 2
call Item_Ability.instance On_Item_Click 1
expect text Canvas/Popups/PlayerUpgrade/Body/Info/Purchase/Price/Coin_Text == "400"
call Info_Ability.instance Upgread_Click
expect pref Decrease_Damage ~= 11
expect pref Doller == 600
)"},
      {"settings",
       {{"tables/settings.json", "/quality/0/name", "POTATO"}},
       R"(profile fresh
load Home
frames 2
click Canvas/Popups/Setting/Body/Graphics/POTATO
expect pref GraphicsQuality == 0
)"},
      {"gun_shop",
       {{"tables/gun_shop.json", "/slots/1/price", 500},
        {"tables/gun_shop.json", "/branches/pistol/rows/0/damage", 20}},
       R"(profile fresh
load Home
frames 2
click Canvas/MainMenu/Side/GunShop
run 0.6
click GunShop/Actions/Upgrade
expect pref 1_Damage == 20
expect pref Doller == 800
click GunShop/Tiles/Tile1
expect text GunShop/Actions/Price/Amount == "500"
click GunShop/Actions/Buy
run 0.6
click Conformation_PopUp/Body/Yes
expect pref Doller == 300
expect pref IsBought1 == "True"
)"},
      {"levels",
       {{"levels/levels.json", "/levels/0/Zombie_Numbers", 2}},
       R"(profile fresh
load Home
frames 2
set DDOL.Inst Selected_Level 1
load Play
expect field EnemySpawner.instance EnemyCounter == 2
)"},
  };
  for (const EditedGame& g : games) gf::test::expectEditedGame(g);
}

// One way to spoil a table and the refusal it must bring. The spoiling is a function because some
// faults cannot be written as a changed JSON value, such as a cut-off file or a folder in its
// place.
struct Fault {
  // Names the case in the test output when a check fails.
  const char* name;
  const char* table;
  // Works on a copy of the assets, so the shipped tables stay as they are.
  std::function<void(const gf::test::AssetCopy&)> spoil;
  // The place the refusal must name: a JSON pointer when the text parses, a line when it does not,
  // or the failed read itself.
  const char* where;
  // Part of the reason is enough, so the wording around it may change.
  const char* why;
};

void truncate(const AssetCopy& a, const char* table) {
  // The whole text must be read before the stream below is opened, because opening it for writing
  // empties the file. Half the text leaves its outer brackets unclosed, which is why the reason
  // speaks of a file that ends too soon.
  const std::string text = readText(a.file(table));
  std::ofstream(a.file(table)) << text.substr(0, text.size() / 2);
}

// The faults range from text that does not parse, through wrong types, missing or unknown keys and
// numbers out of range, to tables that are valid JSON but disagree with the game, such as a list
// one row short.
TEST(EditedTables, AFaultyTableStopsTheGameAndLeavesTheProfileAlone) {
  // Pointers count rows from 0. Erasing slot 5 of the six leaves 5 rows, and erasing level 99 of
  // the hundred leaves 99, so both lists lose their last entry and the rows before it keep their
  // numbers.
  const Fault faults[] = {
      {"truncated economy", "tables/economy.json",
       [](const AssetCopy& a) { truncate(a, "tables/economy.json"); }, "line ",
       "is not valid JSON (the file ends too soon)"},
      {"price as text", "tables/economy.json",
       [](const AssetCopy& a) { a.set("tables/economy.json", "/lives/price", "500"); }, "/lives/price",
       "\"price\" is not a whole number"},
      {"missing spawner health", "tables/spawner.json",
       [](const AssetCopy& a) { a.edit("tables/spawner.json", [](json& d) { d["start"].erase("health"); }); },
       "/start", "has no \"health\""},
      {"misspelt respawn key", "tables/level_rules.json",
       [](const AssetCopy& a) { a.set("tables/level_rules.json", "/respawn/0/secs", 3); }, "/respawn/0/secs",
       "unknown key \"secs\""},
      {"start point off the map", "tables/level_rules.json",
       [](const AssetCopy& a) { a.set("tables/level_rules.json", "/start/2/startPoints/0", 9); },
       "/start/2/startPoints/0", "start point 9 is out of range"},
      {"negative lives limit", "tables/economy.json",
       [](const AssetCopy& a) { a.set("tables/economy.json", "/lives/max", -5); }, "/lives/max",
       "out of range"},
      {"an ability a level short", "tables/player_upgrade.json",
       [](const AssetCopy& a) {
         // Two values for three levels: the shipped row is 1, 3, 5 and loses its last one.
         a.set("tables/player_upgrade.json", "/upgrades/exp/values", json::array({1, 3}));
       },
       "/upgrades/exp/values", "one value for each of the 3 levels"},
      {"a shadow map of 1000", "tables/settings.json",
       [](const AssetCopy& a) { a.set("tables/settings.json", "/quality/2/shadowMapSize", 1000); },
       "/quality/2/shadowMapSize", "power of two"},
      {"a gun shop slot short", "tables/gun_shop.json",
       [](const AssetCopy& a) { a.edit("tables/gun_shop.json", [](json& d) { d["slots"].erase(5); }); },
       "/slots", "has 5 rows; the shop has 6 slots"},
      {"a stat bar of no scale", "tables/gun_shop.json",
       [](const AssetCopy& a) { a.set("tables/gun_shop.json", "/barScales/damage", 0); }, "/barScales/damage",
       "out of range"},
      {"upgrade levels out of order", "tables/gun_shop.json",
       [](const AssetCopy& a) { a.set("tables/gun_shop.json", "/branches/rifle/rows/1/level", 2); },
       "/branches/rifle/rows/1/level", "level 2 does not come after level 2"},
      {"truncated levels", "levels/levels.json",
       [](const AssetCopy& a) { truncate(a, "levels/levels.json"); }, "line ", "the file ends too soon"},
      {"gift as text", "levels/levels.json",
       [](const AssetCopy& a) { a.set("levels/levels.json", "/levels/4/Coins_Gift", "lots"); },
       "/levels/4/Coins_Gift", "not a whole number"},
      {"levels as a folder", "levels/levels.json",
       [](const AssetCopy& a) {
         // The file has to go first, as a directory cannot be created over it. The path then
         // exists but holds no text to read.
         std::filesystem::remove(a.file("levels/levels.json"));
         std::filesystem::create_directory(a.file("levels/levels.json"));
       },
       "cannot read the file", "it is a folder, not a file"},
      {"economy nested too deep", "tables/economy.json",
       [](const AssetCopy& a) {
         // Written as raw text. The brackets balance, so the depth is what stops the reader: 30000
         // levels against the 64 it allows.
         std::ofstream(a.file("tables/economy.json"))
             << R"({"format": 1, "lives": )" << std::string(30000, '[') << std::string(30000, ']') << "}";
       },
       "line 1, column", "is nested more than 64 levels deep"},
      {"a level short", "levels/levels.json",
       [](const AssetCopy& a) { a.edit("levels/levels.json", [](json& d) { d["levels"].erase(99); }); },
       "/levels", "has 99 levels; the level map offers 100"},
  };
  for (const Fault& f : faults) {
    // Adds the case name to any failure in this round of the loop.
    SCOPED_TRACE(f.name);
    gf::test::expectRefusal(f.table, f.spoil, f.where, f.why);
  }
}

}  // namespace
