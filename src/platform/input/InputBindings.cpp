/*
 * Converts the control layout between its in-memory form and JSON, supplies the built-in layout
 * and keeps the player's file on disk. Loading reads the JSON, lets fromJson check types and
 * ranges, fills in absent actions from defaults() and then logs names that unknownNames does not
 * recognise. A malformed value rejects the whole file, while an unknown name is kept and merely
 * reported. Saving goes the other way, through toJson and a temporary file.
 */
#include "platform/input/InputBindings.h"

#include "platform/core/DataFile.h"
#include "platform/core/Log.h"

#include <SDL.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <set>
#include <system_error>

namespace gf {
namespace {

using nlohmann::json;

// Written by toJson and demanded by fromJson, so raising it makes fromJson refuse files that carry
// the old number. A file without a version is still accepted.
constexpr int kVersion = 1;
// Past these a hand edit is a slip of the finger (1e39 would turn into
// infinity and the first mouse move would throw the view to NaN).
constexpr double kLeastSensitivity = 0.01;
constexpr double kMostSensitivity = 100;
// Bounds the size of a scale in both directions: a source may run from -100 to 100.
constexpr double kMostScale = 100;

// A number of the file within [least, most], or nothing. The range is
// checked on the file's double before it narrows to a float.
std::optional<float> numberIn(const json& j, double least, double most) {
  if (!j.is_number()) return std::nullopt;
  const double d = j.get<double>();
  // Both bounds are allowed values. NaN fails either comparison, so without the isfinite test it
  // would pass as being in range.
  if (!std::isfinite(d) || d < least || d > most) return std::nullopt;
  return static_cast<float>(d);
}

bool isDigits(std::string_view s) {
  // all_of is true for an empty range, so without the first test the bare prefix "Mouse " would
  // count as a numbered button.
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Whether a device would ever send this input: the names SdlInputDevice
// gives keys, mouse and gamepad.
bool isDeviceInput(const std::string& name) {
  static const std::set<std::string, std::less<>> mouse = {
      "Mouse Left", "Mouse Right", "Mouse Middle", "Mouse X1",       "Mouse X2",
      "Mouse X",    "Mouse Y",     "Mouse Wheel",  "Mouse Wheel Up", "Mouse Wheel Down"};
  if (mouse.count(name)) return true;
  constexpr std::string_view kMouse = "Mouse ", kGamepad = "Gamepad ";
  // The named mouse inputs were matched above, so what remains must be a number: "Mouse 8" passes
  // and "Mouse Lefty" does not.
  if (name.starts_with(kMouse)) return isDigits(std::string_view(name).substr(kMouse.size()));
  if (name.starts_with(kGamepad)) {
    const std::string part = name.substr(kGamepad.size());
    // Buttons and axes have separate name tables in SDL, so both are asked: "a" is found as a
    // button, "leftx" as an axis.
    return SDL_GameControllerGetButtonFromString(part.c_str()) != SDL_CONTROLLER_BUTTON_INVALID ||
           SDL_GameControllerGetAxisFromString(part.c_str()) != SDL_CONTROLLER_AXIS_INVALID;
  }
  return SDL_GetKeyFromName(name.c_str()) != SDLK_UNKNOWN;
}

std::string quotedList(const std::set<std::string>& names) {
  std::string out;
  // The set makes the list sorted and free of repeats; an empty set gives an empty text.
  for (const std::string& n : names) out += (out.empty() ? "\"" : ", \"") + n + "\"";
  return out;
}

// Stores just the name and the scale. defaults() uses it for sticks, the wheel and mouse motion
// too, since nothing in an AxisSource marks it as digital.
AxisSource digital(std::string input, float scale) {
  return {std::move(input), scale};
}

// "+D" / "-A" / "Gamepad leftx": a leading sign gives the scale's sign. A lone
// "-" or "+" is the key of that name.
AxisSource parseSourceText(const std::string& text) {
  // One sign at most is cut off, so "--" is the "-" key with scale -1. "Keypad -" stays whole
  // because its sign is not in front.
  if (text.size() > 1 && (text[0] == '+' || text[0] == '-'))
    return {text.substr(1), text[0] == '-' ? -1.f : 1.f};
  return {text, 1.f};
}

json sourceToJson(const AxisSource& s) {
  // Must stay the inverse of parseSourceText. A longer name that itself begins with a sign gets an
  // extra "+", which the parser strips again: "+x" is written as "++x". A lone "-" needs none, as
  // the parser leaves it alone.
  if (s.scale == 1.f)
    return s.input.size() > 1 && (s.input[0] == '+' || s.input[0] == '-') ? "+" + s.input : s.input;
  if (s.scale == -1.f) return "-" + s.input;
  // The float widens to a double here, so 0.1f appears in the file as 0.10000000149011612.
  // Narrowing it on load gives the same float, so a saved layout compares equal after reading.
  return json{{"input", s.input}, {"scale", s.scale}};
}

bool sourceFromJson(const json& j, AxisSource& out, std::string& error) {
  if (j.is_string()) {
    out = parseSourceText(j.get<std::string>());
    if (out.input.empty()) {
      error = "an axis source is empty";
      return false;
    }
    return true;
  }
  // The key is tested before it is indexed, because operator[] on a const json must not be given
  // an absent key.
  if (j.is_object() && j.contains("input") && j["input"].is_string()) {
    out.input = j["input"].get<std::string>();
    out.scale = 1;
    if (j.contains("scale")) {
      if (!j["scale"].is_number()) {
        error = "the scale of axis source '" + out.input + "' is not a number";
        return false;
      }
      const auto scale = numberIn(j["scale"], -kMostScale, kMostScale);
      if (!scale) {
        error = fmt::format("\"scale\" of axis source '{}' must be a number from {} to {}", out.input,
                            -kMostScale, kMostScale);
        return false;
      }
      out.scale = *scale;
    }
    // The comma expression stores the message and then yields false, so an empty name fails here
    // just as an empty text does above.
    return !out.input.empty() || (error = "an axis source is empty", false);
  }
  error = "an axis source must be a text or {\"input\": ..., \"scale\": ...}";
  return false;
}

// Appends to out and stops at the first bad entry, leaving the earlier ones in place; fromJson
// then drops the whole result. An empty list is valid and means that nothing triggers the action.
bool stringList(const json& j, const std::string& what, std::vector<std::string>& out, std::string& error) {
  if (!j.is_array()) {
    error = what + " must be a list of device inputs";
    return false;
  }
  for (const auto& e : j) {
    if (!e.is_string() || e.get<std::string>().empty()) {
      error = what + " holds something that is not a device input name";
      return false;
    }
    out.push_back(e.get<std::string>());
  }
  return true;
}

}  // namespace

// Besides being the starting layout, the keys of these maps are the list of known names for
// unknownNames and the source for addMissingDefaults. A new action therefore has to be entered
// here, or a file that binds it gets a warning.
InputBindings InputBindings::defaults() {
  InputBindings b;
  auto& k = b.buttons;
  // Names the game reads, plus general action names for on-screen and menu controls.
  k["Fire"] = {"Mouse Left", "Gamepad righttrigger"};
  // One input may feed several actions: the right mouse button holds both this one and "Aim", and
  // buttonsFor returns both names.
  k["Aiming"] = {"Mouse Right", "Gamepad lefttrigger"};
  k["Aim"] = {"Mouse Right", "Gamepad lefttrigger"};
  k["Run"] = {"Left Shift", "Right Shift", "Gamepad leftstick"};
  k["Jump"] = {"Space", "Gamepad a"};
  k["SitDown"] = {"C", "Left Ctrl", "Gamepad b"};
  k["Crouch"] = {"C", "Gamepad b"};
  k["Reload"] = {"R", "Gamepad x"};
  k["Grenade"] = {"G", "Gamepad leftshoulder"};
  k["FirstAid"] = {"H", "Gamepad rightshoulder"};
  k["SwitchWeapon"] = {"Q", "Gamepad y"};
  // The wheel switches guns, except through a scope, where it zooms.
  k["WheelSwitchWeapon"] = {"Mouse Wheel Up", "Mouse Wheel Down"};
  // Button lists hold plain input names and never go through parseSourceText, so "-" and "=" here
  // are simply keys.
  k["ZoomUp"] = {"Mouse Wheel Up", "=", "Keypad +", "Gamepad dpup"};
  k["ZoomDown"] = {"Mouse Wheel Down", "-", "Keypad -", "Gamepad dpdown"};
  // Restarting drops the level: a key far from the fingers' keys.
  k["Reboot"] = {"F9"};
  k["Day"] = {"F6"};
  k["Night"] = {"F7"};
  // The frame readout (frames a second, frame time, draw calls).
  k["FrameStats"] = {"F3"};
  k["SpotOn"] = {"L", "Gamepad dpright"};
  k["Bomb"] = {"B", "Gamepad dpleft"};
  k["Knife"] = {"V", "Gamepad rightstick"};
  // The weapon keys. The level's weapons answer to the shop slot's digit
  // ("0" the pistol ... "4", and "6" for slot 5, since "5" is the grenade
  // hands, taken with the grenade key); the keys along the top row are
  // numbered from 1 as players expect.
  for (const auto& [key, weapon] : std::initializer_list<std::pair<const char*, const char*>>{
           {"1", "0"}, {"2", "1"}, {"3", "2"}, {"4", "3"}, {"5", "4"}, {"6", "6"}, {"7", "7"}})
    k[weapon] = {key};
  b.back = {"Escape", "AC Back", "Gamepad back", "Gamepad start"};

  // SDL's stick y grows downwards; ours grows up.
  b.axes["Movement"] = {{digital("A", -1), digital("D", 1), digital("Gamepad leftx", 1)},
                        {digital("S", -1), digital("W", 1), digital("Gamepad lefty", -1)}};
  b.axes["Horizontal"] = {{digital("A", -1), digital("D", 1), digital("Left", -1), digital("Right", 1),
                           digital("Gamepad leftx", 1)},
                          {}};
  b.axes["Vertical"] = {{digital("S", -1), digital("W", 1), digital("Down", -1), digital("Up", 1),
                         digital("Gamepad lefty", -1)},
                        {}};
  // A pixel of mouse motion is a tenth of a look unit; a full stick deflection
  // is about as fast as a brisk mouse sweep.
  b.axes["Camera"] = {{digital("Mouse X", 0.1f), digital("Gamepad rightx", 1.5f)},
                      {digital("Mouse Y", 0.1f), digital("Gamepad righty", -1.5f)}};
  // The map key is a virtual axis and the source is a device input; they share a spelling but are
  // looked up in different places.
  b.axes["Mouse X"] = {{digital("Mouse X", 0.1f), digital("Gamepad rightx", 1.5f)}, {}};
  b.axes["Mouse Y"] = {{digital("Mouse Y", 0.1f), digital("Gamepad righty", -1.5f)}, {}};
  b.axes["Mouse ScrollWheel"] = {{digital("Mouse Wheel", 0.1f)}, {}};
  return b;
}

std::vector<std::string> InputBindings::buttonsFor(const std::string& input) const {
  std::vector<std::string> out;
  // Names match exactly, including case. The result follows the map's sorted order and holds a
  // name once even if its list repeats the input.
  for (const auto& [name, inputs] : buttons)
    if (std::find(inputs.begin(), inputs.end(), input) != inputs.end()) out.push_back(name);
  return out;
}

bool InputBindings::isBack(const std::string& input) const {
  return std::find(back.begin(), back.end(), input) != back.end();
}

json InputBindings::toJson() const {
  json j;
  j["version"] = kVersion;
  j["lookSensitivity"] = lookSensitivity;
  j["invertY"] = invertY;
  // An explicit object makes an empty layout come out as {}; a json left unset would be null,
  // which fromJson rejects.
  j["buttons"] = json::object();
  for (const auto& [name, inputs] : buttons) j["buttons"][name] = inputs;
  j["axes"] = json::object();
  for (const auto& [name, axis] : axes) {
    json a = json::object();
    a["x"] = json::array();
    for (const auto& s : axis.x) a["x"].push_back(sourceToJson(s));
    // A plain axis is written without "y", which fromJson reads back as an empty component.
    if (!axis.y.empty()) {
      a["y"] = json::array();
      for (const auto& s : axis.y) a["y"].push_back(sourceToJson(s));
    }
    j["axes"][name] = a;
  }
  j["back"] = back;
  return j;
}

// Each section is optional, and an absent one keeps the struct's initial value, so missing buttons
// or axes stay empty here. Only loadOrDefaults fills them in afterwards; other callers get exactly
// what the JSON holds.
std::optional<InputBindings> InputBindings::fromJson(const json& j, std::string& error) {
  if (!j.is_object()) {
    error = "the top level must be an object";
    return std::nullopt;
  }
  InputBindings b;
  // Compared as the file's own integer: 4294967297 must not wrap to 1.
  if (j.contains("version") &&
      (!j["version"].is_number_integer() || j["version"].get<std::int64_t>() != kVersion)) {
    error = "\"version\": unknown version (this game reads version " + std::to_string(kVersion) + ")";
    return std::nullopt;
  }
  if (j.contains("lookSensitivity")) {
    const auto sensitivity = numberIn(j["lookSensitivity"], kLeastSensitivity, kMostSensitivity);
    if (!sensitivity) {
      error = fmt::format("\"lookSensitivity\" must be a number from {} to {}", kLeastSensitivity,
                          kMostSensitivity);
      return std::nullopt;
    }
    b.lookSensitivity = *sensitivity;
  }
  if (j.contains("invertY")) {
    if (!j["invertY"].is_boolean()) {
      error = "\"invertY\" must be true or false";
      return std::nullopt;
    }
    b.invertY = j["invertY"].get<bool>();
  }
  if (j.contains("buttons")) {
    if (!j["buttons"].is_object()) {
      error = "\"buttons\" must be an object of button names";
      return std::nullopt;
    }
    // Indexing b.buttons creates the entry even for an empty list. That is how a player unbinds an
    // action: with "Jump": [] the name is present, so addMissingDefaults does not bring the
    // default back.
    for (const auto& [name, inputs] : j["buttons"].items())
      if (!stringList(inputs, "button \"" + name + "\"", b.buttons[name], error)) return std::nullopt;
  }
  if (j.contains("axes")) {
    if (!j["axes"].is_object()) {
      error = "\"axes\" must be an object of axis names";
      return std::nullopt;
    }
    for (const auto& [name, axis] : j["axes"].items()) {
      if (!axis.is_object()) {
        error = "axis \"" + name + "\" must be an object with \"x\" (and \"y\")";
        return std::nullopt;
      }
      AxisBinding& out = b.axes[name];
      for (const char* comp : {"x", "y"}) {
        // A component left out stays empty. The defaults are added for whole axes, so an axis that
        // gives just "x" does not receive the default "y".
        if (!axis.contains(comp)) continue;
        if (!axis[comp].is_array()) {
          error = "axis \"" + name + "\" " + comp + " must be a list";
          return std::nullopt;
        }
        for (const auto& s : axis[comp]) {
          AxisSource src;
          if (!sourceFromJson(s, src, error)) {
            // sourceFromJson does not know which axis it is reading, so the name is put in front
            // of its message here.
            error = "axis \"" + name + "\": " + error;
            return std::nullopt;
          }
          (comp[0] == 'x' ? out.x : out.y).push_back(src);
        }
      }
    }
  }
  if (j.contains("back") && !stringList(j["back"], "\"back\"", b.back, error)) return std::nullopt;
  return b;
}

namespace {

// A file saved by an earlier version of the game lacks the actions added
// since; they get their default controls rather than none. Actions the file
// names keep exactly what it gives them. Returns the names added.
std::string addMissingDefaults(InputBindings& b) {
  // emplace inserts only when the name is absent, which both protects the file's own entries and
  // tells which names to report.
  const InputBindings d = InputBindings::defaults();
  std::set<std::string> added;
  for (const auto& [name, inputs] : d.buttons)
    if (b.buttons.emplace(name, inputs).second) added.insert(name);
  for (const auto& [name, axis] : d.axes)
    if (b.axes.emplace(name, axis).second) added.insert(name);
  return added.empty() ? std::string() : quotedList(added);
}

}  // namespace

InputBindings InputBindings::loadOrDefaults(const std::filesystem::path& file) {
  std::error_code ec;
  // Only a file known to be absent is created. If the existence check itself fails, ec is set and
  // control goes on to the read, so defaults are not written over a file that may be there.
  if (!std::filesystem::exists(file, ec) && !ec) {
    InputBindings d = defaults();
    // The result can be ignored: save logs its own failure, and the defaults apply for this run
    // either way.
    d.save(file);
    return d;
  }
  json j;
  if (DataFileProblem problem; !readJsonFile(file, j, problem)) {
    Log::errorf("input settings {}: {}; using the default controls (the file is left as it is)",
                file.string(), problem.message());
    return defaults();
  }
  std::string error;
  auto b = fromJson(j, error);
  if (!b) {
    Log::errorf("input settings {}: {}; using the default controls (the file is left as it is)",
                file.string(), error);
    return defaults();
  }
  // The additions live in memory and the file is not rewritten. The name check comes after them,
  // but added names cannot trigger its unknown action warning because they come from defaults().
  if (const std::string added = addMissingDefaults(*b); !added.empty())
    Log::infof("input settings {}: no controls for {} in the file; using their default controls",
               file.string(), added);
  if (const std::string unknown = b->unknownNames(); !unknown.empty())
    Log::warningf("input settings {}: {}; they do nothing", file.string(), unknown);
  return *b;
}

std::string InputBindings::unknownNames() const {
  const InputBindings known = defaults();
  // Sets report a misspelt name once, however many actions use it.
  std::set<std::string> actions, inputs;
  auto checkInputs = [&](const std::vector<std::string>& list) {
    for (const std::string& input : list)
      if (!isDeviceInput(input)) inputs.insert(input);
  };
  for (const auto& [name, list] : buttons) {
    if (!known.buttons.count(name)) actions.insert(name);
    checkInputs(list);
  }
  for (const auto& [name, axis] : axes) {
    if (!known.axes.count(name)) actions.insert(name);
    for (const auto* sources : {&axis.x, &axis.y})
      for (const AxisSource& source : *sources)
        if (!isDeviceInput(source.input)) inputs.insert(source.input);
  }
  checkInputs(back);
  std::string out;
  if (!actions.empty()) out = "unknown action(s) " + quotedList(actions);
  if (!inputs.empty())
    out += (out.empty() ? "" : "; ") + std::string("unknown device input(s) ") + quotedList(inputs);
  return out;
}

bool InputBindings::save(const std::filesystem::path& file) const {
  std::error_code ec;
  // An error here is not handled at once; if the directory is still missing, opening the temporary
  // file fails below.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  // Kept beside the target so that the rename stays within one directory.
  const std::filesystem::path tmp = file.string() + ".tmp";
  {
    // The inner block ends the stream's life before the rename, since some platforms refuse to
    // move a file that is still open.
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out << toJson().dump(2) << '\n';
    // Buffered data may fail to reach the disk only now, on a full disk for example. Flushing
    // before the test lets that failure be seen while the old file is still untouched.
    out.flush();
    if (!out) {
      Log::errorf("input settings {}: cannot be written", file.string());
      std::filesystem::remove(tmp, ec);
      return false;
    }
  }
  std::filesystem::rename(tmp, file, ec);
  if (ec) {
    // Logged before the cleanup, because remove reuses ec and would replace the reason.
    Log::errorf("input settings {}: cannot be written ({})", file.string(), ec.message());
    std::filesystem::remove(tmp, ec);
    return false;
  }
  return true;
}

}  // namespace gf
