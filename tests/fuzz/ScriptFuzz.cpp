// The scenario language from any bytes: a script is a bug report anyone can
// write, so no line may crash the runner. The world is a tiny one of its own,
// two scenes with a component that has every kind of field a script reads,
// sets and calls, including one that destroys its own object mid-script.
#include "FuzzTarget.h"

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/World.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/script/ScriptRunner.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>

namespace {

class Probe : public gf::Component {
  GF_COMPONENT(Probe, gf::Component)
 public:
  static inline gf::Ref<Probe> instance;
  float level = 0.5f;
  int ticks = 0;
  bool dead = false;
  std::string label = "idle";
  gf::ObjRef target;
  std::vector<int> table{3, 5, 8};
  glm::vec3 offset{0, 1, 0};

  void awake() override { instance = this; }
  void update() override { ++ticks; }
  void Fill(float amount) { level += amount; }
  void Rename(std::string text) { label = std::move(text); }
  void Vanish() { world().destroy(&gameObject()); }
  void Grow(int n) {
    for (int i = 0; i < n && i < 8; ++i) world().createObject("Sprout", &gameObject());
  }
  static void reflect(gf::ClassBuilder<Probe>& c) {
    c.staticRef("instance", &instance)
        .field("level", &Probe::level)
        .field("ticks", &Probe::ticks)
        .field("IsDead", &Probe::dead)
        .field("label", &Probe::label)
        .field("target", &Probe::target)
        .field("table", &Probe::table)
        .field("offset", &Probe::offset)
        .op("Fill", &Probe::Fill)
        .op("Rename", &Probe::Rename)
        .op("Vanish", &Probe::Vanish)
        .op("Grow", &Probe::Grow);
  }
};

// Frames (and polls between lines) one input may take: "run 100000" is a
// fine script, but the fuzzer must move on.
constexpr int kPollBudget = 3000;

void buildBench(gf::World& w) {
  auto& panel = w.createObject("Panel");
  panel.tag = "Enemy";
  auto& probe = *w.createObject("Dial", &panel).addComponent<Probe>();
  probe.target = &panel;
  w.createObject("Hidden", &panel).setActive(false);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  gf::fuzz::quietStart();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto store = gf::PreferenceStore::openInMemory();
  gf::setCurrentPrefs(store.get());
  {
    gf::World world;
    world.registerScene("Bench", 0, buildBench);
    world.registerScene("Empty", 1, [](gf::World&) {});
    world.loadSceneNow("Bench");

    int polls = 0;
    gf::ScriptHooks hooks;
    hooks.press = hooks.hold = hooks.release = [](const std::string&) {};
    hooks.axis = [](const std::string&, float, float) {};
    hooks.click = [](gf::GameObject&, std::string& why) {
      why = "no UI in the fuzz world";
      return false;
    };
    hooks.screenshot = [](const std::string&, std::string& why) {
      why = "no renderer in the fuzz world";
      return false;
    };
    hooks.freshProfile = [] { gf::prefs().deleteAll(); };
    hooks.stopSignal = [&polls] { return ++polls > kPollBudget ? 15 : 0; };

    std::ostringstream out;
    gf::ScriptRunner runner(world, hooks, out);
    runner.runText(gf::fuzz::text(data, size));
    // GF_FUZZ_SHOW=1 prints what the runner said (to see what a seed reaches).
    if (std::getenv("GF_FUZZ_SHOW")) std::fprintf(stderr, "%s", out.str().c_str());
    if (runner.failed() < 0 || runner.passed() < 0) gf::fuzz::broken("negative pass or fail count");
  }
  gf::setCurrentPrefs(nullptr);
  gf::fuzz::forgetLog();
  return 0;
}
