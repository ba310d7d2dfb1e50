/*
 * Builds, searches and checks the data of an animation state machine. The add functions append to
 * the public lists without checking anything, so a transition may name states that are added
 * later. The index lookups turn names into list positions by linear search and answer -1 when
 * nothing matches. validate belongs after the last addition: it runs those same lookups over the
 * finished lists and stops at the first problem.
 */
#include "platform/anim/AnimatorController.h"

#include <cmath>
#include <set>

namespace gf {

// The returned reference points into the vector, so another addState may reallocate and leave it
// dangling. Finish filling in one state before adding the next; the other add functions follow the
// same rule.
AnimatorState& AnimatorController::addState(const std::string& name, float length, bool loop) {
  AnimatorState s;
  s.name = name;
  s.length = length;
  s.loop = loop;
  states.push_back(std::move(s));
  return states.back();
}

AnimatorParameter& AnimatorController::addParameter(const std::string& name, AnimatorParameterType type,
                                                    float defaultValue) {
  parameters.push_back({name, type, defaultValue});
  return parameters.back();
}

AnimatorTransition& AnimatorController::addTransition(const std::string& from, const std::string& to) {
  AnimatorTransition t;
  t.from = from;
  t.to = to;
  transitions.push_back(std::move(t));
  return transitions.back();
}

// The empty source name is the any-state mark that isFromAnyState tests for.
AnimatorTransition& AnimatorController::addAnyStateTransition(const std::string& to) {
  return addTransition("", to);
}

int AnimatorController::stateIndex(const std::string& name) const {
  const size_t n = layerName.size();
  // With layer "BaseLayer" n is 9, so "BaseLayer.Idle" has its dot at index 9 and the short name
  // starts at 10. The size test comes first: it keeps name[n] in range and demands at least one
  // character after the dot.
  const bool full = name.size() > n + 1 && name[n] == '.' && name.compare(0, n, layerName) == 0;
  for (size_t i = 0; i < states.size(); ++i) {
    if (states[i].name == name) return static_cast<int>(i);
    if (full && name.compare(n + 1, std::string::npos, states[i].name) == 0) return static_cast<int>(i);
  }
  return -1;
}

int AnimatorController::parameterIndex(const std::string& name) const {
  for (size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].name == name) return static_cast<int>(i);
  return -1;
}

// A named default goes through stateIndex, so the full name works here too, and an unknown name
// gives -1 just as an empty state list does.
int AnimatorController::defaultStateIndex() const {
  if (defaultState.empty()) return states.empty() ? -1 : 0;
  return stateIndex(defaultState);
}

namespace {
bool isTriggerLike(AnimatorParameterType t) {
  return t == AnimatorParameterType::Trigger || t == AnimatorParameterType::Bool;
}
// Int takes every comparison, while Float takes only Greater and Less, so exact equality on a
// float is refused.
bool modeFits(ConditionMode m, AnimatorParameterType t) {
  switch (m) {
    case ConditionMode::If:
    case ConditionMode::IfNot:
      return isTriggerLike(t);
    case ConditionMode::Greater:
    case ConditionMode::Less:
      return t == AnimatorParameterType::Float || t == AnimatorParameterType::Int;
    case ConditionMode::Equals:
    case ConditionMode::NotEqual:
      return t == AnimatorParameterType::Int;
  }
  return false;
}
}  // namespace

bool AnimatorController::validate(std::string& error) const {
  const std::string who = "animator controller '" + name + "': ";
  // The comma expression assigns the message first and then returns false. On success error is
  // left as the caller passed it.
  if (states.empty()) return error = who + "has no states", false;
  std::set<std::string> seen;
  for (const auto& s : states) {
    if (s.name.empty()) return error = who + "a state has no name", false;
    if (!seen.insert(s.name).second) return error = who + "state '" + s.name + "' is defined twice", false;
    // The negated comparison also refuses NaN, which a plain "length <= 0" would let through;
    // infinity needs the second test.
    if (!(s.length > 0) || !std::isfinite(s.length))
      return error = who + "state '" + s.name + "' needs a positive length", false;
    if (!std::isfinite(s.speed) || s.speed < 0)
      return error = who + "state '" + s.name + "' has a negative or invalid speed", false;
    if (!s.speedParameter.empty()) {
      int p = parameterIndex(s.speedParameter);
      if (p < 0 || parameters[p].type != AnimatorParameterType::Float)
        return error = who + "state '" + s.name + "' names speed parameter '" + s.speedParameter +
                       "', which is not a float parameter",
               false;
    }
    for (const auto& e : s.events) {
      if (e.operation.empty())
        return error = who + "an event of state '" + s.name + "' names no operation", false;
      if (!(e.fraction >= 0 && e.fraction <= 1))
        return error = who + "event '" + e.operation + "' of state '" + s.name + "' lies outside 0..1", false;
    }
  }
  // States and parameters are separate name spaces: a state "Attack" and a trigger "Attack" may
  // coexist.
  seen.clear();
  for (const auto& p : parameters) {
    if (p.name.empty()) return error = who + "a parameter has no name", false;
    if (!seen.insert(p.name).second)
      return error = who + "parameter '" + p.name + "' is defined twice", false;
  }
  // There is at least one state by now, so an empty defaultState resolves to index 0 and only a
  // named default can fail.
  if (defaultStateIndex() < 0)
    return error = who + "default state '" + defaultState + "' does not exist", false;
  for (const auto& t : transitions) {
    const std::string label =
        "transition " + (t.isFromAnyState() ? std::string("any state") : t.from) + " -> " + t.to;
    if (!t.isFromAnyState() && stateIndex(t.from) < 0)
      return error = who + label + ": no state '" + t.from + "'", false;
    if (stateIndex(t.to) < 0) return error = who + label + ": no state '" + t.to + "'", false;
    // Such a transition would have nothing to wait for.
    if (!t.hasExitTime && t.conditions.empty())
      return error = who + label + " has neither conditions nor an exit time", false;
    if (t.hasExitTime && !(t.exitTime >= 0)) return error = who + label + ": negative exit time", false;
    if (!(t.duration >= 0) || !std::isfinite(t.duration))
      return error = who + label + ": negative or invalid duration", false;
    for (const auto& c : t.conditions) {
      int p = parameterIndex(c.parameter);
      if (p < 0) return error = who + label + ": no parameter '" + c.parameter + "'", false;
      if (!modeFits(c.mode, parameters[p].type))
        return error = who + label + ": the condition on '" + c.parameter + "' does not suit its type", false;
    }
  }
  return true;
}

}  // namespace gf
