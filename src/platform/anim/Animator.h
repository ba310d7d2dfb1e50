#pragma once

#include "platform/anim/AnimatorController.h"
#include "platform/anim/AnimatorStateInfo.h"
#include "platform/core/Component.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace gf {

// Runs an AnimatorController on one object: parameters, the playing state,
// cross-fades and animation events. Advanced once per frame by the
// AnimationService with the scaled frame time, so a time scale of 0 freezes
// it. Only layer 0 exists; other layers answer "no state".
//
// Disabling the component (or deactivating its object) and enabling it again
// restarts it in the default state with default parameters, unless
// `keepStateOnDisable` is set; weapons rely on that to play their draw state
// each time they are taken out.
class Animator : public Component {
  GF_COMPONENT(Animator, Component)
 public:
  Animator();

  std::shared_ptr<AnimatorController> controller;
  float speed = 1;  // multiplies every state's speed; 0 pauses, below 0 counts as 0
  bool keepStateOnDisable = false;

  static void reflect(ClassBuilder<Animator>& c);

  // ---- parameters (unknown names are logged once and ignored)
  void setTrigger(const std::string& name);
  void resetTrigger(const std::string& name);
  void setFloat(const std::string& name, float value);
  float getFloat(const std::string& name) const;
  void setBool(const std::string& name, bool value);
  // Bools, and triggers (set and not yet consumed).
  bool getBool(const std::string& name) const;
  void setInteger(const std::string& name, int value);
  int getInteger(const std::string& name) const;
  bool hasParameter(const std::string& name) const;

  // Jumps straight into a state (short or full name), cancelling any blend.
  // Returns false (logged) for an unknown state.
  bool play(const std::string& state, float normalizedTime = 0);
  bool hasState(const std::string& name) const;

  // ---- queries
  AnimatorStateInfo currentState(int layer = 0) const;
  // The playing state's full name and normalised time, for readers that
  // look every frame (a figure's pose): no copy, no lookup. False when no
  // state plays. The name lives until the controller is bound again.
  bool currentPose(const std::string*& fullName, float& normalizedTime) const;
  // The state being blended into; "no state" outside a blend.
  AnimatorStateInfo nextState(int layer = 0) const;
  bool isInTransition(int layer = 0) const;
  // Weight of the next state in the blend, 0..1 (0 outside a blend).
  float transitionProgress(int layer = 0) const;

  // One frame of animation: time, transitions, then events. Called by the
  // AnimationService; tests may call it directly.
  void advance(float dt);
  // Back to the default state, default parameters, no blend.
  void resetState();

  void onEnable() override;

 private:
  struct Slot {
    int state = -1;
    double time = 0;    // normalised
    bool fresh = true;  // events at fraction 0 still due
  };
  // A transition with its names resolved once, at binding.
  struct Route {
    size_t transition;  // index into the controller's transitions
    int from;           // -1: any state
    int to;
    std::vector<int> params;  // one per condition
  };
  struct PendingEvent {
    int state;
    int event;
  };

  bool bind() const;
  int paramFor(const std::string& name, const char* use) const;
  float stateSpeed(int state) const;
  void advanceSlot(Slot& s, float dt, std::vector<PendingEvent>& events);
  bool conditionsHold(const Route& r) const;
  bool exitReached(const AnimatorTransition& t, const Slot& s) const;
  bool tryStartTransition();
  void startTransition(const Route& r);
  AnimatorStateInfo infoOf(const Slot& s) const;
  void fireEvents(const std::vector<PendingEvent>& events);
  void reportOnce(const std::string& key, const std::string& text) const;

  // Mutable: binding to the shared controller is a lazily built cache, so
  // const queries on a just-configured animator already see its default state.
  mutable std::shared_ptr<AnimatorController> bound_;
  // Sizes of the controller's lists when bound: a controller edited after
  // binding is bound again rather than read through stale indices.
  mutable size_t boundSizes_[3] = {0, 0, 0};
  mutable bool boundOk_ = false;
  mutable std::vector<float> values_;
  mutable std::vector<Route> routes_;           // any-state routes first
  mutable std::vector<int> speedParams_;        // per state, -1 for none
  mutable std::vector<std::string> fullNames_;  // per state
  mutable Slot current_;
  mutable Slot next_;
  mutable float blendElapsed_ = 0;
  mutable float blendDuration_ = 0;
  mutable std::set<std::string> reported_;

  // Reflection wants non-const member functions.
  float opGetFloat(const std::string& name) { return getFloat(name); }
  bool opGetBool(const std::string& name) { return getBool(name); }
  int opGetInteger(const std::string& name) { return getInteger(name); }
  bool opPlay(const std::string& state) { return play(state); }
};

}  // namespace gf
