/*
 * Checks how controls map to the game's button and axis names, in memory, as JSON and as a file.
 * The file tests call loadOrDefaults in a temporary folder of their own, then look at the returned
 * bindings, the bytes left on disk and the log. A missing file is created, while one that is old,
 * malformed or has unknown names must keep its content. Tests that read the log clear it first,
 * since it is shared by the whole process.
 */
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

// Owns a new folder for as long as the object lives, so a test starts without an input file and
// leaves nothing for the next one.
class TempDir {
 public:
  TempDir() {
    // mkdtemp writes the final name over the six X characters, so it needs a writable buffer, and
    // pattern holds the real path afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "gf_input_XXXXXX").string();
    if (::mkdtemp(pattern.data())) path_ = pattern;
  }
  ~TempDir() {
    // With an error code a failed removal is reported here instead of thrown out of the
    // destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Reads in binary mode so that comparisons see the exact bytes. A file that cannot be opened gives
// an empty string.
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
  // Several controls may feed one button, as C and Left Ctrl do for "SitDown". The number keys are
  // not uniform: "1" gives button "0" and "5" gives "4", but "6" and "7" give their own numbers.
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
    // Searches the list instead of comparing it whole, because a control may feed further buttons
    // too.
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
  // In the file a leading sign can give a control's direction, as in "-A" and "+D". Controls that
  // are themselves called "-", "+" or "-Weird" must not be mistaken for that form on the way back.
  // The scale 0.25 is exact in binary, so comparing with == is sound.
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
  // Each text is valid JSON, so the refusal has to come from fromJson and not from the parser;
  // mentions is what the error must contain to lead a user to the bad entry.
  for (const Case& c : std::vector<Case>{
           {R"([1, 2])", "top level"},
           {R"({"version": 7})", "version"},
           // Would wrap to 1 if narrowed to 32 bits.
           {R"({"version": 4294967297})", "version"},
           {R"({"version": 18446744073709551615})", "version"},
           {R"({"lookSensitivity": -1})", "lookSensitivity"},
           // Becomes infinity as a float.
           {R"({"lookSensitivity": 1e39})", "lookSensitivity"},
           {R"({"lookSensitivity": 0.001})", "0.01 to 100"},
           {R"({"lookSensitivity": 100.5})", "0.01 to 100"},
           {R"({"axes": {"Camera": {"x": [{"input": "Mouse X", "scale": 1e39}]}}})", "scale"},
           {R"({"axes": {"Camera": {"x": [{"input": "Mouse X", "scale": -101}]}}})", "-100 to 100"},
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

TEST(InputBindings, RangeEndsAreAccepted) {
  std::string error;
  // Takes the top end of one range and the bottom end of the other. Both limits belong to their
  // ranges, while 100.5 and -101 are refused in the test above.
  auto b = InputBindings::fromJson(
      nlohmann::json::parse(
          R"({"lookSensitivity": 100, "axes": {"Camera": {"x": [{"input": "Mouse X", "scale": -100}]}}})"),
      error);
  ASSERT_TRUE(b) << error;
  EXPECT_EQ(b->lookSensitivity, 100.f);
  EXPECT_EQ(b->axes["Camera"].x.at(0).scale, -100.f);
}

TEST(InputBindings, UnknownNamesAreWarnedOnceByName) {
  EXPECT_EQ(InputBindings::defaults().unknownNames(), "");
  TempDir dir;
  const auto file = dir.path() / InputBindings::kFileName;
  // The misspelt names are spread over a button's name, its controls, an axis and the back list,
  // so a check that skips one of these places fails the test.
  const std::string text =
      R"({"version": 1, "buttons": {"Jmup": ["Spcae"], "Jump": ["Space", "Gamepad a", "Mouse 7"]},)"
      R"( "axes": {"Movement": {"x": ["-A", "+D", "Gamepad leftz"]}}, "back": ["Escape", "Mouse Wheel Sideways"]})";
  std::ofstream(file) << text;
  Log::clear();
  const InputBindings b = InputBindings::loadOrDefaults(file);
  // The known part of the file is still used.
  EXPECT_EQ(b.buttonsFor("Space"), std::vector<std::string>{"Jump"});
  // All unknown names of a file share one warning, not one line each.
  EXPECT_EQ(Log::count("unknown"), 1);
  const std::string& line = Log::lines().back().text;
  EXPECT_EQ(Log::lines().back().level, LogLevel::Warning);
  for (const char* name :
       {"input.json", "\"Jmup\"", "\"Spcae\"", "\"Gamepad leftz\"", "\"Mouse Wheel Sideways\""})
    EXPECT_NE(line.find(name), std::string::npos) << name << " in " << line;
  // Names are matched with their quotes, so a known name counts only where the warning lists it as
  // a name of its own.
  for (const char* known : {"\"Space\"", "\"Jump\"", "\"Mouse 7\"", "\"Gamepad a\"", "\"Escape\""})
    EXPECT_EQ(line.find(known), std::string::npos) << known << " in " << line;
  EXPECT_EQ(readAll(file), text);
}

TEST(InputBindings, MissingFileIsCreatedWithTheDefaults) {
  TempDir dir;
  const auto file = dir.path() / InputBindings::kFileName;
  // This call writes the file and the second one reads it, so the second comparison also shows
  // that the saved defaults load unchanged.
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
  // A list in the file replaces the default list for that button and is not added to it, so Space
  // no longer jumps.
  EXPECT_TRUE(b.buttonsFor("Space").empty());
}

TEST(InputBindings, ActionsAddedSinceTheFileWasSavedGetTheirDefaults) {
  TempDir dir;
  const auto file = dir.path() / InputBindings::kFileName;
  // A file saved before the crouch and the look axis existed, with one
  // control of its own.
  InputBindings old = InputBindings::defaults();
  // erase returns how many entries it removed, so this also proves that both names were among the
  // defaults.
  ASSERT_TRUE(old.buttons.erase("SitDown") && old.axes.erase("Camera"));
  old.buttons["Jump"] = {"J"};
  ASSERT_TRUE(old.save(file));
  const std::string text = readAll(file);
  // The two absent actions are filled in on the returned bindings only. "Jump" is in the file and
  // keeps its single control, and the file itself is not brought up to date.
  const InputBindings b = InputBindings::loadOrDefaults(file);
  EXPECT_EQ(b.buttons.at("SitDown"), InputBindings::defaults().buttons.at("SitDown"));
  EXPECT_EQ(b.axes.count("Camera"), 1u);
  EXPECT_EQ(b.buttons.at("Jump"), std::vector<std::string>{"J"});
  EXPECT_EQ(readAll(file), text);
}

TEST(InputBindings, AFolderInPlaceOfTheFileGivesDefaultsAndIsKept) {
  TempDir dir;
  const auto file = dir.path() / InputBindings::kFileName;
  // The path exists but cannot be read as a file, so this must not be treated like a missing file,
  // which would be created.
  std::filesystem::create_directory(file);
  Log::clear();
  EXPECT_EQ(InputBindings::loadOrDefaults(file), InputBindings::defaults());
  EXPECT_TRUE(std::filesystem::is_directory(file));
  ASSERT_FALSE(Log::lines().empty());
  EXPECT_NE(Log::lines().back().text.find(file.string() + ": cannot read the file (it is a folder"),
            std::string::npos)
      << Log::lines().back().text;
}

TEST(InputBindings, MalformedFileGivesDefaultsAndIsKept) {
  // The first text breaks off and fails as JSON; the second is valid JSON with a number where a
  // list belongs. Both must end the same way.
  for (const char* text : {"{ \"buttons\": ", R"({"buttons": {"Jump": 5}})"}) {
    TempDir dir;
    const auto file = dir.path() / InputBindings::kFileName;
    std::ofstream(file) << text;
    // Cleared on each pass, or the error of the first text could satisfy the checks for the
    // second.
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
