// The file form of an animator controller:
//
// {
//   "name": "Zombie", "layer": "BaseLayer", "defaultState": "Idle",
//   "parameters": [{"name": "Attack", "type": "trigger"},
//                  {"name": "SpeedMultiplier", "type": "float", "default": 1}],
//   "states": [{"name": "Walk", "length": 1.2, "loop": true, "speed": 1,
//               "speedParameter": "SpeedMultiplier",
//               "events": [{"fraction": 0.5, "operation": "OnStep", "argument": 1}]}],
//   "transitions": [{"from": "Walk", "to": "Attack", "duration": 0.1,
//                    "hasExitTime": false, "exitTime": 1, "canTransitionToSelf": false,
//                    "conditions": [{"parameter": "Attack", "mode": "if"}]},
//                   {"from": "*", "to": "Dead", "conditions": [...]}]
// }
//
// "from": "*" is the any-state source. Parameter types: float, int, bool,
// trigger. Condition modes: if, ifNot, greater, less, equals, notEqual.
// Unknown keys are refused: in hand-written data they are nearly always typos.
#include "platform/anim/AnimatorController.h"

#include "platform/core/AssetRoot.h"
#include "platform/core/DataFile.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <map>
#include <stdexcept>

namespace gf {

namespace {

using nlohmann::json;

// Carries a message from the nested readers straight up to fromJson, which turns it into the error
// text and a null result.
struct ParseError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Has to run before the fields of an object are read. Without the object test, find on an array or
// a number would just report each key as absent, and optional fields would silently take their
// defaults. Keys are compared exactly, including case.
void onlyKeys(const json& j, const std::string& where, std::initializer_list<const char*> keys) {
  if (!j.is_object()) throw ParseError(where + ": expected an object");
  for (auto it = j.begin(); it != j.end(); ++it) {
    bool known = false;
    for (const char* k : keys) known = known || it.key() == k;
    if (!known) throw ParseError(where + ": unknown key '" + it.key() + "'");
  }
}

// Only an absent key yields the fallback; a key that is present must hold a string, so null is
// refused even for an optional field. An empty string satisfies `required`, which leaves empty
// names for validate to catch.
std::string text(const json& j, const std::string& where, const char* key, bool required,
                 const std::string& fallback = {}) {
  auto it = j.find(key);
  if (it == j.end()) {
    if (required) throw ParseError(where + ": missing '" + key + "'");
    return fallback;
  }
  if (!it->is_string()) throw ParseError(where + "." + key + ": expected a text");
  return it->get<std::string>();
}

// Integers and fractions are both accepted. As in text, the fallback applies only when the key is
// absent, and a null value is an error.
float number(const json& j, const std::string& where, const char* key, float fallback,
             bool required = false) {
  auto it = j.find(key);
  if (it == j.end()) {
    if (required) throw ParseError(where + ": missing '" + key + "'");
    return fallback;
  }
  // 1e39 would be infinite as a float and turn every time of the state NaN.
  if (!it->is_number() || !std::isfinite(it->get<float>()))
    throw ParseError(where + "." + key + ": expected a number");
  return it->get<float>();
}

// Takes true and false only; 0 and 1 are refused.
bool flag(const json& j, const std::string& where, const char* key, bool fallback) {
  auto it = j.find(key);
  if (it == j.end()) return fallback;
  if (!it->is_boolean()) throw ParseError(where + "." + key + ": expected true or false");
  return it->get<bool>();
}

// Returns a reference either into j or to the static empty array, so j has to outlive the result.
// Callers can loop over an absent list without a special case.
const json& list(const json& j, const std::string& where, const char* key) {
  static const json empty = json::array();
  auto it = j.find(key);
  if (it == j.end()) return empty;
  if (!it->is_array()) throw ParseError(where + "." + key + ": expected a list");
  return *it;
}

// The value is a plain int so that one lookup and one nameOf serve both enums; callers cast it
// back to the enum they need.
struct NamedEnum {
  const char* name;
  int value;
};
// Reading and writing both use this table. A new enumerator needs a row here, or lookup refuses
// its name and nameOf writes the first row's name in its place.
constexpr NamedEnum kParamTypes[] = {{"float", int(AnimatorParameterType::Float)},
                                     {"int", int(AnimatorParameterType::Int)},
                                     {"bool", int(AnimatorParameterType::Bool)},
                                     {"trigger", int(AnimatorParameterType::Trigger)}};
constexpr NamedEnum kModes[] = {
    {"if", int(ConditionMode::If)},           {"ifNot", int(ConditionMode::IfNot)},
    {"greater", int(ConditionMode::Greater)}, {"less", int(ConditionMode::Less)},
    {"equals", int(ConditionMode::Equals)},   {"notEqual", int(ConditionMode::NotEqual)}};

// The match is exact, and a failure lists the choices from the table itself, such as "'Float' is
// not one of float, int, bool, trigger".
template <size_t N>
int lookup(const NamedEnum (&table)[N], const std::string& s, const std::string& where) {
  for (const auto& e : table)
    if (s == e.name) return e.value;
  std::string options;
  for (const auto& e : table) options += std::string(options.empty() ? "" : ", ") + e.name;
  throw ParseError(where + ": '" + s + "' is not one of " + options);
}
// A value without a row falls back to the name in the first row.
template <size_t N>
const char* nameOf(const NamedEnum (&table)[N], int v) {
  for (const auto& e : table)
    if (e.value == v) return e.name;
  return table[0].name;
}

// An explicit null counts as no argument, the same as a missing key.
std::optional<Value> argumentOf(const json& j, const std::string& where) {
  auto it = j.find("argument");
  if (it == j.end() || it->is_null()) return std::nullopt;
  if (it->is_boolean()) return Value{it->get<bool>()};
  // The integer test must come before is_number, which is also true for integers. So 1 becomes an
  // int argument and 1.0 a float.
  if (it->is_number_integer()) return Value{it->get<int>()};
  if (it->is_number()) return Value{it->get<float>()};
  if (it->is_string()) return Value{it->get<std::string>()};
  throw ParseError(where + ".argument: expected a number, a text or true/false");
}

// The reverse of argumentOf. A Value holding some other type is written as null, which argumentOf
// reads back as no argument.
json argumentToJson(const Value& v) {
  if (auto* b = std::get_if<bool>(&v)) return *b;
  if (auto* i = std::get_if<int>(&v)) return *i;
  if (auto* f = std::get_if<float>(&v)) return *f;
  if (auto* s = std::get_if<std::string>(&v)) return *s;
  return nullptr;
}

// Checks only the shape of the document: known keys, value types and enum names. Whether names
// resolve and lengths are positive is left to validate, so states, parameters and transitions may
// refer to each other in any order.
std::shared_ptr<AnimatorController> parse(const json& root) {
  onlyKeys(root, "controller", {"name", "layer", "defaultState", "parameters", "states", "transitions"});
  auto c = std::make_shared<AnimatorController>(text(root, "controller", "name", false));
  c->layerName = text(root, "controller", "layer", false, "BaseLayer");
  c->defaultState = text(root, "controller", "defaultState", false);

  const json& params = list(root, "controller", "parameters");
  for (size_t i = 0; i < params.size(); ++i) {
    // The path grows with the nesting, so a message can point at one value, as in
    // "states[2].events[0].fraction: expected a number".
    const std::string where = "parameters[" + std::to_string(i) + "]";
    onlyKeys(params[i], where, {"name", "type", "default"});
    AnimatorParameter p;
    p.name = text(params[i], where, "name", true);
    p.type =
        static_cast<AnimatorParameterType>(lookup(kParamTypes, text(params[i], where, "type", true), where));
    // number refuses booleans, so true and false are converted to 1 and 0 before it is asked. The
    // form is not tied to the parameter's type: a bool parameter may also be given as 0 or 1.
    auto d = params[i].find("default");
    if (d != params[i].end() && d->is_boolean())
      p.defaultFloat = d->get<bool>() ? 1.f : 0.f;
    else
      p.defaultFloat = number(params[i], where, "default", 0);
    c->parameters.push_back(std::move(p));
  }

  const json& states = list(root, "controller", "states");
  for (size_t i = 0; i < states.size(); ++i) {
    const std::string where = "states[" + std::to_string(i) + "]";
    onlyKeys(states[i], where, {"name", "length", "loop", "speed", "speedParameter", "events"});
    AnimatorState s;
    s.name = text(states[i], where, "name", true);
    // The 0 is never used, because a missing length throws; zero or negative lengths in the data
    // are refused later by validate.
    s.length = number(states[i], where, "length", 0, true);
    s.loop = flag(states[i], where, "loop", false);
    s.speed = number(states[i], where, "speed", 1);
    s.speedParameter = text(states[i], where, "speedParameter", false);
    const json& events = list(states[i], where, "events");
    for (size_t k = 0; k < events.size(); ++k) {
      const std::string ew = where + ".events[" + std::to_string(k) + "]";
      onlyKeys(events[k], ew, {"fraction", "operation", "argument"});
      AnimatorEvent e;
      e.fraction = number(events[k], ew, "fraction", 0, true);
      e.operation = text(events[k], ew, "operation", true);
      e.argument = argumentOf(events[k], ew);
      s.events.push_back(std::move(e));
    }
    c->states.push_back(std::move(s));
  }

  const json& transitions = list(root, "controller", "transitions");
  for (size_t i = 0; i < transitions.size(); ++i) {
    const std::string where = "transitions[" + std::to_string(i) + "]";
    const json& tj = transitions[i];
    onlyKeys(tj, where,
             {"from", "to", "conditions", "hasExitTime", "exitTime", "duration", "canTransitionToSelf"});
    AnimatorTransition t;
    t.from = text(tj, where, "from", true);
    // In memory any state is the empty name, so "*" is cleared. A literally empty "from" is
    // refused, otherwise a field left blank would quietly become a transition from any state.
    if (t.from == "*")
      t.from.clear();
    else if (t.from.empty())
      throw ParseError(where + ".from: empty (write \"*\" for any state)");
    t.to = text(tj, where, "to", true);
    t.hasExitTime = flag(tj, where, "hasExitTime", false);
    t.exitTime = number(tj, where, "exitTime", 1);
    t.duration = number(tj, where, "duration", 0);
    t.canTransitionToSelf = flag(tj, where, "canTransitionToSelf", false);
    const json& conds = list(tj, where, "conditions");
    for (size_t k = 0; k < conds.size(); ++k) {
      const std::string cw = where + ".conditions[" + std::to_string(k) + "]";
      onlyKeys(conds[k], cw, {"parameter", "mode", "threshold"});
      AnimatorCondition cond;
      cond.parameter = text(conds[k], cw, "parameter", true);
      // An omitted mode means "if", which suits bools and triggers. On a float or int parameter
      // validate then rejects the condition, so those need their mode spelled out.
      cond.mode = static_cast<ConditionMode>(lookup(kModes, text(conds[k], cw, "mode", false, "if"), cw));
      cond.threshold = number(conds[k], cw, "threshold", 0);
      t.conditions.push_back(std::move(cond));
    }
    c->transitions.push_back(std::move(t));
  }
  return c;
}

}  // namespace

// Works in three stages: JSON syntax, then parse for the shape, then validate for the meaning.
// Each can end in nullptr with error filled in. Success leaves error untouched, so callers should
// test the pointer and not the text.
std::shared_ptr<AnimatorController> AnimatorController::fromJson(const std::string& textIn,
                                                                 std::string& error) {
  json root;
  if (DataFileProblem problem; !parseJsonText(textIn, root, problem)) {
    error = "animator controller: " + problem.message();
    return nullptr;
  }
  try {
    auto c = parse(root);
    // validate's message already begins with "animator controller" and the name, so no prefix is
    // added here.
    if (!c->validate(error)) return nullptr;
    return c;
  } catch (const ParseError& e) {
    error = std::string("animator controller: ") + e.what();
  } catch (const json::exception& e) {
    // json::exception does not derive from std::runtime_error, so an error raised by the JSON
    // library itself needs its own handler to end up as a message too.
    error = std::string("animator controller: ") + e.what();
  }
  return nullptr;
}

// Both kinds of failure, an unreadable file and bad content, end with the path, because the
// messages of fromJson cannot know which file the text came from.
std::shared_ptr<AnimatorController> AnimatorController::load(const std::string& path, std::string& error) {
  std::string text;
  if (DataFileProblem problem; !readDataFile(path, text, problem)) {
    error = "animator controller: " + problem.message() + " (in '" + path + "')";
    return nullptr;
  }
  auto c = fromJson(text, error);
  if (!c) error += " (in '" + path + "')";
  return c;
}

// The cache lives as long as the process and holds a reference to each controller, so all callers
// asking for one name get the same object, and a change made through one pointer shows up for the
// others. A file edited after its first use is not read again.
std::shared_ptr<AnimatorController> AnimatorController::byName(const std::string& name, std::string& error) {
  // Failures are remembered too, so a broken file is read and reported once.
  static std::map<std::string, std::pair<std::shared_ptr<AnimatorController>, std::string>> cache;
  auto it = cache.find(name);
  if (it == cache.end()) {
    std::string why;
    auto c = load((assetRoot() / "animators" / (name + ".json")).string(), why);
    // A null controller is stored together with its message, so the next call finds the entry and
    // skips the file.
    it = cache.emplace(name, std::make_pair(c, why)).first;
  }
  // Unlike load, this overwrites error on each call; after a success it is empty.
  error = it->second.second;
  return it->second.first;
}

// Writes the keys that parse accepts, so the result can be read back. It does not call validate,
// so an inconsistent controller is written as it stands and refused only on reading. The strings
// must be valid UTF-8, since dump throws on anything else.
std::string AnimatorController::toJson() const {
  json root;
  root["name"] = name;
  root["layer"] = layerName;
  // Leaving the key out reads back as an empty name, which selects the first state again.
  if (!defaultState.empty()) root["defaultState"] = defaultState;
  // Creating the array up front makes an empty list appear as [] in the output.
  root["parameters"] = json::array();
  // Defaults are written as numbers for every type, so a bool that was read as true comes out as
  // 1.0, which parse accepts as well.
  for (const auto& p : parameters)
    root["parameters"].push_back(
        {{"name", p.name}, {"type", nameOf(kParamTypes, int(p.type))}, {"default", p.defaultFloat}});
  root["states"] = json::array();
  for (const auto& s : states) {
    json sj = {{"name", s.name}, {"length", s.length}, {"loop", s.loop}, {"speed", s.speed}};
    if (!s.speedParameter.empty()) sj["speedParameter"] = s.speedParameter;
    if (!s.events.empty()) {
      sj["events"] = json::array();
      for (const auto& e : s.events) {
        json ej = {{"fraction", e.fraction}, {"operation", e.operation}};
        // Events without an argument omit the key, which keeps "no argument" intact on reading.
        if (e.argument) ej["argument"] = argumentToJson(*e.argument);
        sj["events"].push_back(std::move(ej));
      }
    }
    root["states"].push_back(std::move(sj));
  }
  root["transitions"] = json::array();
  for (const auto& t : transitions) {
    // Any state has to go back to "*", because parse refuses an empty "from". The exit time is
    // written even when hasExitTime is false, so a value that is currently switched off survives
    // the round trip.
    json tj = {{"from", t.isFromAnyState() ? std::string("*") : t.from},
               {"to", t.to},
               {"hasExitTime", t.hasExitTime},
               {"exitTime", t.exitTime},
               {"duration", t.duration},
               {"canTransitionToSelf", t.canTransitionToSelf},
               {"conditions", json::array()}};
    // The threshold is written for if and ifNot as well; parse accepts it with any mode.
    for (const auto& c : t.conditions)
      tj["conditions"].push_back(
          {{"parameter", c.parameter}, {"mode", nameOf(kModes, int(c.mode))}, {"threshold", c.threshold}});
    root["transitions"].push_back(std::move(tj));
  }
  // Indents by two spaces. The default json object keeps its keys sorted, so they come out
  // alphabetically and not in the order they were set above.
  return root.dump(2);
}

}  // namespace gf
