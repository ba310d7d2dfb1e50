#pragma once

#include "platform/core/Asset.h"
#include "platform/core/Value.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace gf {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Float;
  float defaultFloat = 0;  // also the default of Int (truncated) and Bool (non-zero)
};

// A point of a state's loop at which the animation calls an operation by
// name on the components of the animated object ("OnMagOut" at 0.4).
struct AnimatorEvent {
  float fraction = 0;  // 0..1 of one loop
  std::string operation;
  std::optional<Value> argument;
};

struct AnimatorState {
  std::string name;  // short name; the full name is "<layer>.<name>"
  float length = 1;  // seconds of one loop at speed 1
  bool loop = false;
  float speed = 1;
  // When set, the state's speed is also multiplied by this float parameter
  // ("SpeedMultiplier" on the zombies).
  std::string speedParameter;
  std::vector<AnimatorEvent> events;
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
  std::string parameter;
  ConditionMode mode = ConditionMode::If;
  float threshold = 0;
};

struct AnimatorTransition {
  // Source state's short name; empty means any state.
  std::string from;
  std::string to;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  // Normalised time of the source at which the transition may start. Below
  // 1 it is reached once in every loop of a looping source.
  float exitTime = 1;
  float duration = 0;  // seconds of cross-fade
  // Any-state transitions only: whether they may restart their own target.
  bool canTransitionToSelf = false;

  bool isFromAnyState() const { return from.empty(); }
};

// The data of an animation state machine: one layer of named states, the
// transitions between them and the parameters that drive them. Immutable
// while animators use it (they keep indices into it), so build it fully,
// then share it.
class AnimatorController : public Asset {
 public:
  explicit AnimatorController(std::string name = {}) : Asset(std::move(name)) {}

  std::string layerName = "BaseLayer";
  std::string defaultState;  // short name; the first state when empty
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;

  // ---- building in code
  AnimatorState& addState(const std::string& name, float length, bool loop);
  AnimatorParameter& addParameter(const std::string& name, AnimatorParameterType type,
                                  float defaultValue = 0);
  AnimatorTransition& addTransition(const std::string& from, const std::string& to);
  AnimatorTransition& addAnyStateTransition(const std::string& to);

  // ---- lookups
  // Accepts the short name ("Idle") or the full name ("BaseLayer.Idle").
  int stateIndex(const std::string& name) const;
  int parameterIndex(const std::string& name) const;
  int defaultStateIndex() const;
  std::string fullName(const AnimatorState& s) const { return layerName + "." + s.name; }

  // Every reference resolves, every length is positive, condition kinds
  // match their parameters. On failure `error` names the first problem.
  bool validate(std::string& error) const;

  // JSON form (see AnimatorControllerJson.cpp for the layout). A malformed
  // or inconsistent document yields nullptr and an error naming the problem.
  static std::shared_ptr<AnimatorController> fromJson(const std::string& text, std::string& error);
  static std::shared_ptr<AnimatorController> load(const std::string& path, std::string& error);
  // The controller of assets/animators/<name>.json, read once and shared.
  static std::shared_ptr<AnimatorController> byName(const std::string& name, std::string& error);
  std::string toJson() const;
};

}  // namespace gf
