#include "platform/core/Log.h"
#include "platform/input/InputBindings.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace gf {
namespace {

class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "gf_input_XXXXXX").string();
    if (::mkdtemp(pattern.data())) path_ = pattern;
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

std::string readAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(InputBindings, DefaultsCoverTheGamesNames) {
  const InputBindings b = InputBindings::defaults();
  struct Case {
    const char* input;
    const char* button;
  };
  for (const Case& c : std::vector<Case>{{"Mouse Left", "Fire"},
                                         {"Mouse Right", "Aiming"},
                                         {"Left Shift", "Run"},
                                         {"Space", "Jump"},
                                         {"C", "SitDown"},
                                         {"R", "Reload"},
                                         {"G", "Grenade"},
                                         {"H", "FirstAid"},
                                         {"Q", "SwitchWeapon"},
                                         {"Left Ctrl", "SitDown"},
                                         {"Mouse Wheel Up", "ZoomUp"},
                                         {"Mouse Wheel Down", "ZoomDown"},
                                         {"=", "ZoomUp"},
                                         {"-", "ZoomDown"},
                                         {"F9", "Reboot"},
                                         {"B", "Bomb"},
                                         {"V", "Knife"},
                                         {"1", "0"},
                                         {"5", "4"},
                                         {"6", "6"},
                                         {"7", "7"}}) {
    const auto names = b.buttonsFor(c.input);
    EXPECT_NE(std::find(names.begin(), names.end(), c.button), names.end()) << c.input << " -> " << c.button;
  }
  // The grenade hands answer to "5", but only through the grenade key, which
  // remembers the gun to go back to.
  for (const char* key : {"1", "2", "3", "4", "5", "6", "7"}) {
    const auto names = b.buttonsFor(key);
    EXPECT_EQ(std::find(names.begin(), names.end(), "5"), names.end()) << key;
  }
  EXPECT_TRUE(b.isBack("Escape"));
  for (const char* axis :
       {"Movement", "Camera", "Horizontal", "Vertical", "Mouse X", "Mouse Y", "Mouse ScrollWheel"})
    EXPECT_TRUE(b.axes.contains(axis)) << axis;
}

TEST(InputBindings, FileFormRoundTrips) {
  InputBindings b = InputBindings::defaults();
  b.lookSensitivity = 1.5f;
  b.invertY = true;
  b.axes["Odd"] = {{{"-", 1}, {"+", -1}, {"-Weird", 1}, {"Mouse X", 0.25f}}, {}};
  std::string error;
  auto back = InputBindings::fromJson(b.toJson(), error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(*back, b);
}

TEST(InputBindings, MalformedContentIsNamed) {
  struct Case {
    const char* json;
    const char* mentions;
  };
  for (const Case& c : std::vector<Case>{
           {R"([1, 2])", "top level"},
           {R"({"version": 7})", "version"},
           {R"({"lookSensitivity": -1})", "lookSensitivity"},
           {R"({"invertY": "yes"})", "invertY"},
           {R"({"buttons": {"Jump": "Space"}})", "Jump"},
           {R"({"buttons": {"Jump": [3]}})", "Jump"},
           {R"({"axes": {"Movement": {"x": [{"scale": 2}]}}})", "Movement"},
           {R"({"axes": {"Movement": {"x": [{"input": "A", "scale": "big"}]}}})", "scale"},
       }) {
    std::string error;
    EXPECT_FALSE(InputBindings::fromJson(nlohmann::json::parse(c.json), error)) << c.json;
    EXPECT_NE(error.find(c.mentions), std::string::npos) << c.json << ": " << error;
  }
}

TEST(InputBindings, MissingFileIsCreatedWithTheDefaults) {
  TempDir dir;
  const auto file = dir.path() / InputBindings::kFileName;
  EXPECT_EQ(InputBindings::loadOrDefaults(file), InputBindings::defaults());
  ASSERT_TRUE(std::filesystem::exists(file));
  EXPECT_EQ(InputBindings::loadOrDefaults(file), InputBindings::defaults());
}

TEST(InputBindings, EditedFileIsRead) {
  TempDir dir;
  const auto file = dir.path() / InputBindings::kFileName;
  std::ofstream(file) << R"({"version": 1, "invertY": true, "buttons": {"Jump": ["J"]}})";
  const InputBindings b = InputBindings::loadOrDefaults(file);
  EXPECT_TRUE(b.invertY);
  EXPECT_EQ(b.buttonsFor("J"), std::vector<std::string>{"Jump"});
  EXPECT_TRUE(b.buttonsFor("Space").empty());
}

TEST(InputBindings, MalformedFileGivesDefaultsAndIsKept) {
  for (const char* text : {"{ \"buttons\": ", R"({"buttons": {"Jump": 5}})"}) {
    TempDir dir;
    const auto file = dir.path() / InputBindings::kFileName;
    std::ofstream(file) << text;
    Log::clear();
    EXPECT_EQ(InputBindings::loadOrDefaults(file), InputBindings::defaults());
    EXPECT_EQ(readAll(file), text);
    ASSERT_FALSE(Log::lines().empty());
    EXPECT_EQ(Log::lines().back().level, LogLevel::Error);
    EXPECT_NE(Log::lines().back().text.find(file.string()), std::string::npos);
  }
}

}  // namespace
}  // namespace gf
