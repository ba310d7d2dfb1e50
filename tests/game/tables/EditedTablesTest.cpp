// The real binary against an edited copy of the designer's data: an edit of
// a table changes the game, and a faulty table stops it before it touches
// the player's profile.
#include "platform/core/AssetRoot.h"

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
using nlohmann::json;

struct Outcome {
  int code;
  std::string output;
};

std::string readText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A scratch folder of this test process, emptied each time it is asked for.
fs::path scratch(const std::string& name) {
  const fs::path d = fs::temp_directory_path() / ("gf_tables_" + name + "_" + std::to_string(::getpid()));
  fs::remove_all(d);
  fs::create_directories(d);
  return d;
}

// A copy of the shipped asset root, for one test to edit.
struct AssetCopy {
  explicit AssetCopy(const std::string& name) : dir(scratch(name)), root(dir / "assets") {
    fs::copy(gf::assetRoot(), root, fs::copy_options::recursive);
  }
  ~AssetCopy() { fs::remove_all(dir); }

  fs::path file(const std::string& table) const { return root / table; }
  void edit(const std::string& table, const std::function<void(json&)>& change) const {
    json doc = json::parse(readText(file(table)));
    change(doc);
    std::ofstream(file(table)) << doc.dump(2);
  }
  void set(const std::string& table, const std::string& pointer, const json& value) const {
    edit(table, [&](json& doc) { doc[json::json_pointer(pointer)] = value; });
  }
  // Runs the game with this copy as its asset root.
  Outcome run(const std::string& args) const {
    const fs::path out = dir / "output.txt";
    const std::string cmd = "GRAVEFIRE_ASSETS='" + root.string() + "' '" + GF_BINARY + "' " + args + " > '" +
                            out.string() + "' 2>&1";
    const int status = std::system(cmd.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readText(out)};
  }
  Outcome script(const std::string& text) const {
    const fs::path file = dir / "edited.scn";
    std::ofstream(file) << text;
    return run("--headless --seed 1 --profile '" + (dir / "profile").string() + "' --script '" +
               file.string() + "'");
  }

  fs::path dir, root;
};

struct Edit {
  const char* table;
  const char* pointer;
  json value;
};

struct EditedGame {
  const char* name;
  std::vector<Edit> edits;
  const char* script;
};

TEST(EditedTables, EachTableFileChangesTheGame) {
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
  for (const EditedGame& g : games) {
    const AssetCopy assets(g.name);
    for (const Edit& e : g.edits) assets.set(e.table, e.pointer, e.value);
    const Outcome edited = assets.script(g.script);
    EXPECT_EQ(edited.code, 0) << g.name << ":\n" << edited.output;
    EXPECT_NE(edited.output.find(" 0 failed"), std::string::npos) << g.name << ":\n" << edited.output;
  }
}

// Every file of a profile folder with its bytes, to tell whether a run
// touched it.
std::map<std::string, std::string> snapshot(const fs::path& dir) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(dir))
    if (e.is_regular_file()) files[fs::relative(e.path(), dir).string()] = readText(e.path());
  return files;
}

struct Fault {
  const char* name;
  const char* table;
  std::function<void(const AssetCopy&)> spoil;
  const char* where;
  const char* why;
};

void truncate(const AssetCopy& a, const char* table) {
  const std::string text = readText(a.file(table));
  std::ofstream(a.file(table)) << text.substr(0, text.size() / 2);
}

TEST(EditedTables, AFaultyTableStopsTheGameAndLeavesTheProfileAlone) {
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
      {"truncated levels", "levels/levels.json",
       [](const AssetCopy& a) { truncate(a, "levels/levels.json"); }, "line ", "the file ends too soon"},
      {"gift as text", "levels/levels.json",
       [](const AssetCopy& a) { a.set("levels/levels.json", "/levels/4/Coins_Gift", "lots"); },
       "/levels/4/Coins_Gift", "not a whole number"},
      {"a level short", "levels/levels.json",
       [](const AssetCopy& a) { a.edit("levels/levels.json", [](json& d) { d["levels"].erase(99); }); },
       "/levels", "has 99 levels; the level map offers 100"},
  };
  for (const Fault& f : faults) {
    const AssetCopy assets("faulty");
    // A player who has played: a profile exists and holds their coins.
    const fs::path profile = assets.dir / "profile";
    const Outcome first = assets.run("--headless --frames 2 --profile '" + profile.string() + "'");
    ASSERT_EQ(first.code, 0) << first.output;
    const auto before = snapshot(profile);
    ASSERT_FALSE(before.empty());

    f.spoil(assets);
    const std::string file = assets.file(f.table).string();
    for (const fs::path& dir : {profile, assets.dir / "new-profile"}) {
      const Outcome bad = assets.run("--headless --frames 2 --profile '" + dir.string() + "'");
      EXPECT_NE(bad.code, 0) << f.name;
      EXPECT_NE(bad.output.find(file + ": "), std::string::npos) << f.name << ": " << bad.output;
      EXPECT_NE(bad.output.find(f.where), std::string::npos) << f.name << ": " << bad.output;
      EXPECT_NE(bad.output.find(f.why), std::string::npos) << f.name << ": " << bad.output;
    }
    EXPECT_EQ(snapshot(profile), before) << f.name << ": the profile was touched";
    EXPECT_FALSE(fs::exists(assets.dir / "new-profile")) << f.name << ": a profile was created";
  }
}

}  // namespace
