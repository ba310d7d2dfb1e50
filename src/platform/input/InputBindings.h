#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace gf {

// One device input feeding one axis component. Digital inputs (keys, buttons)
// contribute `scale` while held; analog ones (gamepad sticks, mouse motion,
// the wheel) contribute their value times `scale`.
struct AxisSource {
  std::string input;
  float scale = 1;
  friend bool operator==(const AxisSource&, const AxisSource&) = default;
};

// The two components of an axis. A plain axis ("Horizontal") only uses x; a
// joystick ("Movement") uses both.
struct AxisBinding {
  std::vector<AxisSource> x;
  std::vector<AxisSource> y;
  friend bool operator==(const AxisBinding&, const AxisBinding&) = default;
};

// Which device inputs drive which virtual buttons and axes, plus the look
// settings. Device inputs are named as SDL names them: keys by their key name
// ("W", "Left Shift", "Space", "Escape", "1"), mouse inputs "Mouse Left",
// "Mouse Right", "Mouse Middle", "Mouse X", "Mouse Y" (motion in pixels) and
// "Mouse Wheel" (either way), "Mouse Wheel Up", "Mouse Wheel Down", gamepad inputs "Gamepad " + SDL's
// controller name ("Gamepad a", "Gamepad leftx", "Gamepad righttrigger").
//
// The file form (input.json beside the preference store) is readable and meant
// to be edited by hand:
//   { "version": 1, "lookSensitivity": 1, "invertY": false,
//     "buttons": { "Jump": ["Space", "Gamepad a"], ... },
//     "axes": { "Movement": { "x": ["-A", "+D", "Gamepad leftx"], "y": [...] }, ... },
//     "back": ["Escape", "AC Back"] }
// An axis source is a text ("+D", "-A", "Gamepad leftx") or an object
// {"input": "Mouse X", "scale": 0.1}.
struct InputBindings {
  static constexpr const char* kFileName = "input.json";

  std::map<std::string, std::vector<std::string>> buttons;  // virtual button -> device inputs
  std::map<std::string, AxisBinding> axes;                  // axis or joystick -> sources
  std::vector<std::string> back;                            // device inputs of the back key
  // Multiplies pointer and right-stick look input.
  float lookSensitivity = 1;
  // Turns look input upside down (mouse and right stick "Y").
  bool invertY = false;

  // Keyboard, mouse and gamepad layout of the game.
  static InputBindings defaults();

  // Parses the file form; nothing (and a reason) when it is malformed.
  static std::optional<InputBindings> fromJson(const nlohmann::json& j, std::string& error);
  nlohmann::json toJson() const;

  // Reads `file`. A missing file gives the defaults and writes them there so
  // the player can edit them; an unreadable or malformed one gives the defaults
  // with an error naming the file, and the file is left exactly as it was.
  static InputBindings loadOrDefaults(const std::filesystem::path& file);
  // Writes atomically (temporary file, then rename). False, logged, on failure.
  bool save(const std::filesystem::path& file) const;

  // The actions the game never reads and the device inputs no device sends
  // ("unknown action(s) \"Jmup\"; unknown device input(s) \"Spcae\""), or ""
  // when every name is known. Such names are kept, but do nothing.
  std::string unknownNames() const;

  // Virtual buttons fed by a device input (a key may feed several).
  std::vector<std::string> buttonsFor(const std::string& input) const;
  bool isBack(const std::string& input) const;

  friend bool operator==(const InputBindings&, const InputBindings&) = default;
};

}  // namespace gf
