/*
 * Lets a test check the order in which lifecycle hooks reach its objects. The hooks write to one
 * function-local vector shared by the whole process, which nothing here empties, so a test
 * comparing the whole journal has to clear it first.
 */
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/World.h"

#include <string>
#include <vector>

namespace probe {

// Every hook appends "<name>.<hook>" to one shared journal, so a test can
// assert on the exact interleaving across objects.
inline std::vector<std::string>& journal() {
  static std::vector<std::string> j;
  return j;
}

class Recorder : public gf::Component {
  GF_COMPONENT(Recorder, gf::Component)
 public:
  std::string label = "r";
  int updates = 0;
  int fixedUpdates = 0;
  gf::ObjRef buddy;
  gf::Ref<Recorder> peer;

  void awake() override { note("awake"); }
  void onEnable() override { note("onEnable"); }
  void onDisable() override { note("onDisable"); }
  void start() override { note("start"); }
  void update() override {
    // The old value is tested, so only the first call is noted while the counter goes on.
    if (updates++ == 0) note("update");
  }
  void fixedUpdate() override {
    if (fixedUpdates++ == 0) note("fixedUpdate");
  }
  void lateUpdate() override {}
  void onDestroy() override { note("onDestroy"); }

  static void reflect(gf::ClassBuilder<Recorder>& c) {
    // The two counters are left out, so reflection covers only these three fields.
    c.field("label", &Recorder::label).field("buddy", &Recorder::buddy).field("peer", &Recorder::peer);
  }

 private:
  void note(const char* hook) { journal().push_back(label + "." + hook); }
};

}  // namespace probe
