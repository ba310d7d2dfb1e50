#pragma once
// The real binary against an edited copy of the shipped asset root: what a
// designer's edit does to the game, and that a faulty file stops the game
// before it touches the player's profile.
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
#include <string>
#include <vector>

namespace gf::test {

namespace fs = std::filesystem;
using nlohmann::json;

struct Outcome {
  int code;
  std::string output;
};

inline std::string readText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A scratch folder of this test process, emptied each time it is asked for.
inline fs::path scratch(const std::string& name) {
  const fs::path d = fs::temp_directory_path() / ("gf_assets_" + name + "_" + std::to_string(::getpid()));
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

// Every file of a profile folder with its bytes, to tell whether a run
// touched it.
inline std::map<std::string, std::string> snapshot(const fs::path& dir) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(dir))
    if (e.is_regular_file()) files[fs::relative(e.path(), dir).string()] = readText(e.path());
  return files;
}

// Spoils a copy of the assets with `spoil` and checks that the game refuses
// to start on it, naming `file` (relative to the asset root), `where` and
// `why`, both with a player's existing profile and with none, and that it
// leaves the one untouched and creates no other.
inline void expectRefusal(const std::string& file, const std::function<void(const AssetCopy&)>& spoil,
                          const std::string& where, const std::string& why) {
  const AssetCopy assets("faulty");
  // A player who has played: a profile exists and holds their coins.
  const fs::path profile = assets.dir / "profile";
  const Outcome first = assets.run("--headless --frames 2 --profile '" + profile.string() + "'");
  ASSERT_EQ(first.code, 0) << first.output;
  const auto before = snapshot(profile);
  ASSERT_FALSE(before.empty());

  spoil(assets);
  const std::string named = assets.file(file).string();
  for (const fs::path& dir : {profile, assets.dir / "new-profile"}) {
    const Outcome bad = assets.run("--headless --frames 2 --profile '" + dir.string() + "'");
    EXPECT_NE(bad.code, 0);
    EXPECT_NE(bad.output.find(named + ": "), std::string::npos) << bad.output;
    EXPECT_NE(bad.output.find(where), std::string::npos) << bad.output;
    EXPECT_NE(bad.output.find(why), std::string::npos) << bad.output;
  }
  EXPECT_EQ(snapshot(profile), before) << "the profile was touched";
  EXPECT_FALSE(fs::exists(assets.dir / "new-profile")) << "a profile was created";
}

// One edit of a copied data file: the value at a JSON pointer.
struct Edit {
  const char* file;  // relative to the asset root
  const char* pointer;
  json value;
};

// A game played on edited data, and the script that shows what changed.
struct EditedGame {
  const char* name;
  std::vector<Edit> edits;
  std::string script;
};

// Plays the game on a copy of the assets with `g`'s edits, and expects
// every check of its script to pass.
inline void expectEditedGame(const EditedGame& g) {
  SCOPED_TRACE(g.name);
  const AssetCopy assets(g.name);
  for (const Edit& e : g.edits) assets.set(e.file, e.pointer, e.value);
  const Outcome edited = assets.script(g.script);
  EXPECT_EQ(edited.code, 0) << edited.output;
  EXPECT_NE(edited.output.find(" 0 failed"), std::string::npos) << edited.output;
}

}  // namespace gf::test
