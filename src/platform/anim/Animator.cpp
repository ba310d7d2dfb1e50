/*
 * Runs a state machine described by an AnimatorController. bind turns the controller's names into
 * indices and holds the parameter values; parameter, query and play calls go through it first, so
 * a changed controller is picked up on next use. Each frame, advance moves the current state and
 * any state being blended in, collects the events passed, looks for a transition if no blend is
 * running, and calls the event handlers last. Parameters keep their values between frames, except
 * that a transition clears the triggers it used.
 */
#include "platform/anim/Animator.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <cmath>

namespace gf {

namespace {
// Beyond this many loops in one frame an event would only repeat itself.
constexpr int kMaxLoopsPerFrame = 1000;
}  // namespace

Animator::Animator() {
  // AnimationService drives this component through advance, after the frame's updates, so
  // parameters set in an update count in the same frame.
  receivesUpdates_ = false;
}

void Animator::reflect(ClassBuilder<Animator>& c) {
  c.field("controller", &Animator::controller)
      .field("speed", &Animator::speed)
      .field("keepStateOnDisable", &Animator::keepStateOnDisable)
      .property("state", [](Animator& a) { return Value{a.currentState().fullName}; })
      .property("normalizedTime", [](Animator& a) { return Value{a.currentState().normalizedTime}; })
      .property("inTransition", [](Animator& a) { return Value{a.isInTransition()}; })
      .property("nextState", [](Animator& a) { return Value{a.nextState().fullName}; })
      .property("parameters",
                [](Animator& a) {
                  std::string out;
                  // Binding first makes values_ match the parameter list; without a usable
                  // controller the text is empty.
                  if (!a.bind()) return Value{out};
                  const auto& ps = a.bound_->parameters;
                  for (size_t i = 0; i < ps.size(); ++i) {
                    if (!out.empty()) out += ' ';
                    out += ps[i].name + "=";
                    switch (ps[i].type) {
                      case AnimatorParameterType::Float:
                        out += formatFloat(a.values_[i]);
                        break;
                      case AnimatorParameterType::Int:
                        out += std::to_string(int(a.values_[i]));
                        break;
                      default:
                        out += a.values_[i] != 0 ? "true" : "false";
                    }
                  }
                  return Value{out};
                })
      .op("SetTrigger", &Animator::setTrigger)
      .op("ResetTrigger", &Animator::resetTrigger)
      .op("SetFloat", &Animator::setFloat)
      .op("GetFloat", &Animator::opGetFloat)
      .op("SetBool", &Animator::setBool)
      .op("GetBool", &Animator::opGetBool)
      .op("SetInteger", &Animator::setInteger)
      .op("GetInteger", &Animator::opGetInteger)
      .op("Play", &Animator::opPlay);
}

// ---------------------------------------------------------------- binding

bool Animator::bind() const {
  // The binding stands while the controller and its three list sizes are the same, and a failed
  // validation is remembered too. Adding or removing a state, transition or parameter rebuilds
  // everything: the machine returns to its default state and the parameters to their defaults. An
  // edit that keeps the sizes does not trigger this.
  if (bound_ && bound_ == controller && boundSizes_[0] == bound_->states.size() &&
      boundSizes_[1] == bound_->transitions.size() && boundSizes_[2] == bound_->parameters.size())
    return boundOk_;
  bound_ = controller;
  boundOk_ = false;
  values_.clear();
  routes_.clear();
  speedParams_.clear();
  fullNames_.clear();
  current_ = Slot{};
  next_ = Slot{};
  blendElapsed_ = blendDuration_ = 0;
  if (!bound_) return false;
  boundSizes_[0] = bound_->states.size();
  boundSizes_[1] = bound_->transitions.size();
  boundSizes_[2] = bound_->parameters.size();
  std::string error;
  if (!bound_->validate(error)) {
    reportOnce("invalid:" + bound_->name, "Animator on '" + gameObject().path() + "': " + error);
    return false;
  }
  boundOk_ = true;
  for (const auto& p : bound_->parameters) {
    // All parameter types share one float array, indexed like the controller's parameters. An Int
    // default of 2.7 becomes 2, a Bool becomes 1 or 0, and a Trigger starts unset whatever its
    // default.
    switch (p.type) {
      case AnimatorParameterType::Float:
        values_.push_back(p.defaultFloat);
        break;
      case AnimatorParameterType::Int:
        values_.push_back(std::trunc(p.defaultFloat));
        break;
      case AnimatorParameterType::Bool:
        values_.push_back(p.defaultFloat != 0 ? 1.f : 0.f);
        break;
      case AnimatorParameterType::Trigger:
        values_.push_back(0);
        break;
    }
  }
  // Any-state transitions take precedence, as the designer expects of them.
  for (bool any : {true, false})
    for (size_t i = 0; i < bound_->transitions.size(); ++i) {
      const AnimatorTransition& t = bound_->transitions[i];
      if (t.isFromAnyState() != any) continue;
      // A source of -1 marks an any-state route. Names are resolved to indices here once, so the
      // search in each frame needs no string lookups.
      Route r{i, any ? -1 : bound_->stateIndex(t.from), bound_->stateIndex(t.to), {}};
      for (const auto& c : t.conditions) r.params.push_back(bound_->parameterIndex(c.parameter));
      routes_.push_back(std::move(r));
    }
  for (const auto& st : bound_->states) {
    // -1 stands for no speed parameter, which stateSpeed then leaves out of the product.
    speedParams_.push_back(st.speedParameter.empty() ? -1 : bound_->parameterIndex(st.speedParameter));
    fullNames_.push_back(bound_->fullName(st));
  }
  current_.state = bound_->defaultStateIndex();
  return true;
}

void Animator::resetState() {
  // With the binding gone, bind cannot return early, so the parameters go back to their defaults
  // along with the state.
  bound_.reset();
  bind();
}

void Animator::onEnable() {
  // Dropping the binding restarts the machine on its next use.
  if (!keepStateOnDisable) bound_.reset();
}

void Animator::reportOnce(const std::string& key, const std::string& text) const {
  // insert reports true only for a new key, so a fault met on every frame is logged once per
  // animator. Callers prefix the key with the kind of fault, which keeps a state and a parameter
  // of the same name apart.
  if (reported_.insert(key).second) Log::error(text);
}

// ---------------------------------------------------------------- parameters

int Animator::paramFor(const std::string& name, const char* use) const {
  if (!bind()) {
    reportOnce("nocontroller", "Animator on '" + gameObject().path() + "' has no usable controller (" + use +
                                   " '" + name + "' ignored)");
    return -1;
  }
  int i = bound_->parameterIndex(name);
  if (i < 0)
    reportOnce("param:" + name, "Animator on '" + gameObject().path() + "': controller '" + bound_->name +
                                    "' has no parameter '" + name + "'");
  return i;
}

namespace {
bool typeIs(AnimatorParameterType t, std::initializer_list<AnimatorParameterType> ok) {
  return std::find(ok.begin(), ok.end(), t) != ok.end();
}
}  // namespace

// Declares i in the calling method: the parameter's index, or -1 if it is missing or of a type not
// listed. Each caller must test i before using it; setters then do nothing and getters return zero
// or false.
#define GF_PARAM_OF_TYPE(name, use, ...)                                                                    \
  int i = paramFor(name, use);                                                                              \
  if (i >= 0 && !typeIs(bound_->parameters[i].type, {__VA_ARGS__})) {                                       \
    reportOnce(std::string("type:") + use + name,                                                           \
               "Animator on '" + gameObject().path() + "': parameter '" + name + "' does not suit " + use); \
    i = -1;                                                                                                 \
  }

void Animator::setTrigger(const std::string& name) {
  GF_PARAM_OF_TYPE(name, "SetTrigger", AnimatorParameterType::Trigger)
  if (i >= 0) values_[i] = 1;
}

void Animator::resetTrigger(const std::string& name) {
  GF_PARAM_OF_TYPE(name, "ResetTrigger", AnimatorParameterType::Trigger)
  if (i >= 0) values_[i] = 0;
}

void Animator::setFloat(const std::string& name, float value) {
  GF_PARAM_OF_TYPE(name, "SetFloat", AnimatorParameterType::Float)
  if (i >= 0) values_[i] = value;
}

float Animator::getFloat(const std::string& name) const {
  GF_PARAM_OF_TYPE(name, "GetFloat", AnimatorParameterType::Float)
  return i >= 0 ? values_[i] : 0.f;
}

void Animator::setBool(const std::string& name, bool value) {
  GF_PARAM_OF_TYPE(name, "SetBool", AnimatorParameterType::Bool)
  if (i >= 0) values_[i] = value ? 1.f : 0.f;
}

bool Animator::getBool(const std::string& name) const {
  // Triggers are accepted as well, and reading one does not use it up.
  GF_PARAM_OF_TYPE(name, "GetBool", AnimatorParameterType::Bool, AnimatorParameterType::Trigger)
  return i >= 0 && values_[i] != 0;
}

// The value is stored as a float, which holds whole numbers exactly up to 16777216 in either
// direction.
void Animator::setInteger(const std::string& name, int value) {
  GF_PARAM_OF_TYPE(name, "SetInteger", AnimatorParameterType::Int)
  if (i >= 0) values_[i] = static_cast<float>(value);
}

int Animator::getInteger(const std::string& name) const {
  GF_PARAM_OF_TYPE(name, "GetInteger", AnimatorParameterType::Int)
  return i >= 0 ? static_cast<int>(values_[i]) : 0;
}

#undef GF_PARAM_OF_TYPE

bool Animator::hasParameter(const std::string& name) const {
  return bind() && bound_->parameterIndex(name) >= 0;
}

bool Animator::hasState(const std::string& name) const {
  return bind() && bound_->stateIndex(name) >= 0;
}

bool Animator::play(const std::string& state, float normalizedTime) {
  if (!bind()) {
    reportOnce("nocontroller", "Animator on '" + gameObject().path() + "' has no usable controller (Play '" +
                                   state + "' ignored)");
    return false;
  }
  int s = bound_->stateIndex(state);
  if (s < 0) {
    reportOnce("state:" + state, "Animator on '" + gameObject().path() + "': controller '" + bound_->name +
                                     "' has no state '" + state + "'");
    return false;
  }
  // The slot is marked fresh so that an event lying exactly at the starting point still fires on
  // the next advance. Any blend in progress is dropped, while parameters and pending triggers stay
  // as they are.
  current_ = Slot{s, std::max(0.f, normalizedTime), true};
  next_ = Slot{};
  blendElapsed_ = blendDuration_ = 0;
  return true;
}

// ---------------------------------------------------------------- queries

AnimatorStateInfo Animator::infoOf(const Slot& s) const {
  AnimatorStateInfo info;
  // A negative state is how an empty next_ slot looks outside a transition; it yields a default
  // info.
  if (!boundOk_ || s.state < 0) return info;
  const AnimatorState& st = bound_->states[s.state];
  info.fullName = fullNames_[s.state];
  info.shortName = st.name;
  info.normalizedTime = static_cast<float>(s.time);
  info.length = st.length;
  info.loop = st.loop;
  info.speed = stateSpeed(s.state);
  return info;
}

AnimatorStateInfo Animator::currentState(int layer) const {
  // Only layer 0 exists here; other layers get an empty info.
  if (layer != 0 || !bind()) return {};
  return infoOf(current_);
}

bool Animator::currentPose(const std::string*& fullName, float& normalizedTime) const {
  if (!bind() || current_.state < 0) return false;
  // Points into fullNames_, so the caller may use it only until the next rebinding clears that
  // list.
  fullName = &fullNames_[static_cast<size_t>(current_.state)];
  normalizedTime = static_cast<float>(current_.time);
  return true;
}

AnimatorStateInfo Animator::nextState(int layer) const {
  if (layer != 0 || !bind()) return {};
  return infoOf(next_);
}

bool Animator::isInTransition(int layer) const {
  return layer == 0 && bind() && next_.state >= 0;
}

float Animator::transitionProgress(int layer) const {
  if (!isInTransition(layer) || blendDuration_ <= 0) return 0;
  return std::min(1.f, blendElapsed_ / blendDuration_);
}

// ---------------------------------------------------------------- the frame

float Animator::stateSpeed(int state) const {
  const AnimatorState& st = bound_->states[state];
  // The factors multiply: a state speed of 1, an animator speed of 2 and a parameter of 0.5 give
  // 1.
  float k = st.speed * speed;
  if (const int p = speedParams_[state]; p >= 0) k *= values_[p];
  // Time never runs backwards: loop counting in the game assumes it grows.
  return std::max(0.f, k);
}

void Animator::advanceSlot(Slot& s, float dt, std::vector<PendingEvent>& events) {
  const AnimatorState& st = bound_->states[s.state];
  const double t0 = s.time;
  // Slot time counts clip lengths, not seconds: 0.5 s at speed 1 in a state of length 2 adds 0.25.
  // The whole part is the number of loops completed.
  const double t1 = t0 + double(dt) * stateSpeed(s.state) / st.length;
  s.time = t1;
  // The window normally excludes its start and includes its end, so an event on the border of two
  // frames fires once. A fresh slot includes its start too, or an event at fraction 0 would be
  // missed on entry.
  const bool inclusive = s.fresh;
  s.fresh = false;
  auto crossed = [&](double point) { return (inclusive ? point >= t0 : point > t0) && point <= t1; };
  for (size_t e = 0; e < st.events.size(); ++e) {
    const double f = st.events[e].fraction;
    if (!st.loop) {
      // A clip that holds its last frame plays its events once.
      if (crossed(f)) events.push_back({s.state, int(e)});
      continue;
    }
    // Each loop touched by this step is tested. From 0.9 to 2.3, an event at 0.2 is tried at 0.2,
    // 1.2 and 2.2 and queued twice. The queue follows the order of the event list, not the order
    // in time.
    const double first = std::floor(t0);
    const double last = std::min(std::floor(t1), first + kMaxLoopsPerFrame);
    for (double n = first; n <= last; ++n)
      if (crossed(n + f)) events.push_back({s.state, int(e)});
  }
}

bool Animator::conditionsHold(const Route& r) const {
  const auto& conditions = bound_->transitions[r.transition].conditions;
  if (conditions.size() != r.params.size()) return false;  // edited after binding
  // All conditions must hold. A transition without conditions passes here and depends on its exit
  // time alone.
  for (size_t i = 0; i < conditions.size(); ++i) {
    const AnimatorCondition& c = conditions[i];
    const float v = values_[r.params[i]];
    bool ok = false;
    switch (c.mode) {
      case ConditionMode::If:
        ok = v != 0;
        break;
      case ConditionMode::IfNot:
        ok = v == 0;
        break;
      case ConditionMode::Greater:
        ok = v > c.threshold;
        break;
      case ConditionMode::Less:
        ok = v < c.threshold;
        break;
      case ConditionMode::Equals:
        // Both sides are truncated to whole numbers, so 2.9 equals 2.
        ok = int(v) == int(c.threshold);
        break;
      case ConditionMode::NotEqual:
        ok = int(v) != int(c.threshold);
        break;
    }
    if (!ok) return false;
  }
  return true;
}

bool Animator::exitReached(const AnimatorTransition& t, const Slot& s) const {
  if (!t.hasExitTime) return true;
  const AnimatorState& st = bound_->states[s.state];
  // In a looping state an exit time below 1 applies to every loop: with 0.75, a time of 3.8 passes
  // and 3.2 does not. Otherwise the total counts, so an exit time of 2.5 waits for two and a half
  // loops.
  if (st.loop && t.exitTime < 1) return s.time - std::floor(s.time) >= t.exitTime;
  return s.time >= t.exitTime;
}

void Animator::startTransition(const Route& r) {
  // Triggers are cleared before the duration is looked at, so an instant switch uses them up just
  // as a blend does and one trigger cannot start a second transition.
  for (int p : r.params)
    if (bound_->parameters[p].type == AnimatorParameterType::Trigger) values_[p] = 0;
  const AnimatorTransition& t = bound_->transitions[r.transition];
  // Without a duration the target becomes current at once and next_ stays empty, so no blend is
  // ever seen.
  if (t.duration <= 0) {
    current_ = Slot{r.to, 0, true};
    next_ = Slot{};
    blendElapsed_ = blendDuration_ = 0;
    return;
  }
  // current_ is left in place and keeps advancing, events included, until the blend ends.
  next_ = Slot{r.to, 0, true};
  blendElapsed_ = 0;
  blendDuration_ = t.duration;
}

bool Animator::tryStartTransition() {
  const int cur = current_.state;
  // The order of routes_ is the priority: the first route that passes wins, and at most one starts
  // per call.
  for (const Route& r : routes_) {
    const AnimatorTransition& t = bound_->transitions[r.transition];
    // An any-state route is skipped if it leads to the state already playing, unless the
    // transition allows that; a condition that stays true could otherwise restart the state again
    // and again. Other routes must start from the current state.
    if (r.from < 0 ? (r.to == cur && !t.canTransitionToSelf) : r.from != cur) continue;
    if (conditionsHold(r) && exitReached(t, current_)) {
      startTransition(r);
      return true;
    }
  }
  return false;
}

void Animator::advance(float dt) {
  if (!bind() || current_.state < 0) return;
  dt = std::max(0.f, dt);
  std::vector<PendingEvent> events;
  advanceSlot(current_, dt, events);
  if (next_.state >= 0) {
    advanceSlot(next_, dt, events);
    // The blend runs on the animator's speed alone, so at speed 2 a blend of 0.5 s takes 0.25 s,
    // and at speed 0 it stands still.
    blendElapsed_ += dt * std::max(0.f, speed);
    if (blendElapsed_ >= blendDuration_) {
      // The slot moves over with its time. After a blend of 0.25 s into a state of length 1 at
      // speed 1, that state goes on from about 0.25 and does not restart.
      current_ = next_;
      next_ = Slot{};
      blendElapsed_ = blendDuration_ = 0;
    }
  }
  // No transition interrupts a running blend, but one may start in the very frame a blend ends.
  if (next_.state < 0) tryStartTransition();
  // Handlers run last because they may destroy this animator; no member is touched after this
  // call, and they see the state already updated for the frame.
  if (!events.empty()) fireEvents(events);
}

void Animator::fireEvents(const std::vector<PendingEvent>& events) {
  // Handlers are game code: they may change this animator, destroy things or
  // swap the controller. Hold the data and re-check everything per call.
  const Ref<Animator> self(this);
  // Keeps the controller alive and the event indices meaningful even if a handler causes a
  // rebinding.
  const std::shared_ptr<AnimatorController> ctrl = bound_;
  for (const PendingEvent& pe : events) {
    if (!self || isDestroying()) return;
    if (size_t(pe.state) >= ctrl->states.size() || size_t(pe.event) >= ctrl->states[pe.state].events.size())
      return;  // a handler edited the controller
    // Copies: a handler may edit the controller while this event is delivered.
    const std::string stateName = ctrl->states[pe.state].name;
    const AnimatorEvent ev = ctrl->states[pe.state].events[pe.event];
    // A list of references is taken before any call, since a handler may add or remove components
    // during the walk.
    std::vector<Ref<Component>> targets;
    for (const auto& c : gameObject().components()) targets.emplace_back(c.get());
    bool found = false;
    for (const auto& r : targets) {
      Component* c = r.get();
      if (!c || c->isDestroying()) continue;
      const OpInfo* op = c->type().findOp(ev.operation);
      if (!op) continue;
      // Set before the arguments are checked, so the report of a missing operation below appears
      // only when no component has that name.
      found = true;
      std::vector<Value> args;
      // An operation without parameters is called with no arguments, even if the event carries
      // one.
      if (op->arity == 1) {
        if (!ev.argument) {
          reportOnce("eventarg:" + ev.operation, "Animator on '" + gameObject().path() +
                                                     "': animation event '" + ev.operation + "' of state '" +
                                                     stateName + "' has no argument for it");
          continue;
        }
        args.push_back(*ev.argument);
      } else if (op->arity > 1) {
        reportOnce("eventarity:" + ev.operation,
                   "Animator on '" + gameObject().path() + "': animation event '" + ev.operation +
                       "' names an operation of " + std::to_string(op->arity) + " arguments");
        continue;
      }
      Value result;
      std::string error;
      const bool ok = op->invoke(c, args, result, error);
      // Tested before anything else, as the error report needs gameObject and the handler may have
      // destroyed this animator.
      if (!self) return;
      if (!ok)
        reportOnce("eventerr:" + ev.operation, "Animator on '" + gameObject().path() +
                                                   "': animation event '" + ev.operation + "': " + error);
    }
    if (!found)
      reportOnce("event:" + ev.operation, "Animator on '" + gameObject().path() + "': animation event '" +
                                              ev.operation + "' of state '" + stateName +
                                              "' finds no operation of that name on the object");
  }
}

}  // namespace gf
