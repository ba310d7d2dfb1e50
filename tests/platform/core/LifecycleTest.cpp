/*
 * Pins down when the World calls component hooks and when objects come to life, are copied, found
 * and destroyed. Recorder and the small tickers below append their hook calls to one journal
 * shared by the whole program, and the tests compare its entries and their order. Time moves only
 * through world.step, which runs the hooks and then, at the end of the frame, carries out
 * requested destruction and scene loads. Tests therefore make a request, check that nothing has
 * changed yet, step, and check again.
 */
#include "Probes.h"

#include <gtest/gtest.h>

using probe::journal;
using probe::Recorder;

namespace {

constexpr float kFrame = 1.f / 60.f;

// Components that write "<label>.<hook>" on every call of the hooks their
// class fills in, leaving the others as the base class has them.
class Ticking : public gf::Component {
  GF_COMPONENT(Ticking, gf::Component)
 public:
  std::string label;

 protected:
  // The label is read at the time of the call, so entries made before a test sets it carry the
  // default.
  void note(const char* hook) { journal().push_back(label + "." + hook); }
};
class UpdateTicker : public Ticking {
  GF_COMPONENT(UpdateTicker, Ticking)
 public:
  void update() override { note("update"); }
};
class LateTicker : public Ticking {
  GF_COMPONENT(LateTicker, Ticking)
 public:
  void lateUpdate() override { note("lateUpdate"); }
};
// Fills in no hook; it stands among the others to show that such an object leaves their calls
// undisturbed.
class Idle : public Ticking {
  GF_COMPONENT(Idle, Ticking)
};

class Lifecycle : public ::testing::Test {
 protected:
  // The journal outlives each test's world, so entries from the previous test have to go first.
  void SetUp() override { journal().clear(); }
  gf::World world;
};

TEST_F(Lifecycle, HooksRunInOrderAndStartPrecedesTheFirstUpdate) {
  auto& a = world.createObject("A");
  a.addComponent<Recorder>()->label = "a";
  // awake and onEnable ran at once with the default label; relabel for the rest.
  EXPECT_EQ(journal(), (std::vector<std::string>{"r.awake", "r.onEnable"}));
  journal().clear();
  world.step(0.05f);  // enough for two physics steps
  ASSERT_GE(journal().size(), 3u);
  EXPECT_EQ(journal()[0], "a.start");
  EXPECT_EQ(journal()[1], "a.fixedUpdate");
  // The third entry is already update although two physics steps ran; the second step is checked
  // through the fixedUpdates counter instead.
  EXPECT_EQ(journal()[2], "a.update");
  EXPECT_EQ(a.getComponent<Recorder>()->fixedUpdates, 2);
}

TEST_F(Lifecycle, InactiveObjectsWakeOnFirstActivationAndGetNoUpdates) {
  auto& parent = world.createObject("P");
  auto& child = world.createObject("C", &parent);
  parent.setActive(false);
  // The child itself is active; only its parent is off. Waking depends on the whole chain of
  // parents, so awake and onEnable wait until the parent is switched on.
  auto* r = child.addComponent<Recorder>();
  EXPECT_TRUE(journal().empty()) << "nothing wakes inside an inactive parent";
  world.step(kFrame);
  EXPECT_EQ(r->updates, 0);

  parent.setActive(true);
  EXPECT_EQ(journal(), (std::vector<std::string>{"r.awake", "r.onEnable"}));
  world.step(kFrame);
  EXPECT_EQ(r->updates, 1);

  parent.setActive(false);
  EXPECT_EQ(journal().back(), "r.onDisable");
  world.step(kFrame);
  world.step(kFrame);
  EXPECT_EQ(r->updates, 1);

  // Disabled while the parent is off, so switching the parent on must respect the component's own
  // flag and leave the count at 1.
  r->setEnabled(false);
  parent.setActive(true);
  world.step(kFrame);
  EXPECT_EQ(r->updates, 1) << "a disabled component stays out of the updates";
}

TEST_F(Lifecycle, DestructionWaitsForTheEndOfTheFrameAndTakesChildren) {
  auto& a = world.createObject("A");
  auto& kid = world.createObject("Kid", &a);
  auto* r = kid.addComponent<Recorder>();
  // A Ref turns false once its object is gone, which makes it usable after the destruction, when
  // the raw pointer must no longer be touched.
  gf::Ref<Recorder> ref(r);
  world.destroy(&a);
  EXPECT_TRUE(ref) << "still alive during the frame that asked";
  world.step(kFrame);
  EXPECT_FALSE(ref);
  EXPECT_EQ(world.find("A"), nullptr);
  EXPECT_EQ(journal().back(), "r.onDestroy");
}

TEST_F(Lifecycle, DelayedDestructionAndSingleComponents) {
  auto& a = world.createObject("A");
  // Two components of the same class on one object: destroying the first must take neither the
  // second nor the object with it.
  gf::Ref<Recorder> first(a.addComponent<Recorder>());
  gf::Ref<Recorder> second(a.addComponent<Recorder>());
  world.destroy(first.get());
  world.destroy(&a, 0.5f);
  world.step(kFrame);
  EXPECT_FALSE(first);
  EXPECT_TRUE(second);
  for (int i = 0; i < 25; ++i) world.step(kFrame);
  EXPECT_TRUE(second) << "0.42 s in";
  // In all 36 steps of 1/60 s, or 0.6 s, which is past the 0.5 s delay.
  for (int i = 0; i < 10; ++i) world.step(kFrame);
  EXPECT_FALSE(second);
}

TEST_F(Lifecycle, InstantiateCopiesFieldsAndRemapsInnerReferences) {
  auto& tpl = world.createTemplate("Zed");
  auto& head = world.createObject("Head", &tpl);
  auto* body = tpl.addComponent<Recorder>();
  auto* brain = head.addComponent<Recorder>();
  auto& outsider = world.createObject("Outsider");
  body->label = "body";
  // The body points at an object and a component inside the template tree, and the brain at an
  // object outside it. Copying must redirect the first two and leave the third alone.
  body->buddy = &head;
  body->peer = brain;
  brain->buddy = &outsider;
  EXPECT_TRUE(journal().empty()) << "templates stay inert";

  // Emptied so that entries found after instantiate can only come from the copy waking up.
  journal().clear();
  gf::GameObject* copy = world.instantiate(tpl, {1, 2, 3}, glm::quat(1, 0, 0, 0));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name, "Zed(Clone)");
  EXPECT_EQ(copy->transform().position(), glm::vec3(1, 2, 3));
  auto* cb = copy->getComponent<Recorder>();
  auto* cbrain = copy->child("Head")->getComponent<Recorder>();
  ASSERT_NE(cb, nullptr);
  ASSERT_NE(cbrain, nullptr);
  EXPECT_EQ(cb->label, "body");
  EXPECT_EQ(cb->buddy.get(), copy->child("Head")) << "references into the copied tree follow the copy";
  EXPECT_EQ(cb->peer.get(), cbrain);
  EXPECT_EQ(cbrain->buddy.get(), &outsider) << "references outside the tree stay";
  EXPECT_FALSE(journal().empty()) << "the copy is live";
}

TEST_F(Lifecycle, KeptObjectsSurviveSceneLoads) {
  // A scene is a name, an index and a function that fills the world when the scene is loaded.
  world.registerScene("One", 0, [](gf::World& w) { w.createObject("Scenery"); });
  world.registerScene("Two", 1, [](gf::World& w) { w.createObject("Other"); });
  ASSERT_TRUE(world.loadSceneNow("One"));
  auto& keeper = world.createObject("Keeper");
  world.dontDestroyOnLoad(keeper);
  // Only queues the load, so One stays active until the step below. The return value tells whether
  // the name is registered, which is why Nowhere gives false.
  world.loadScene("Two");
  EXPECT_EQ(world.activeSceneName(), "One") << "loads happen after the frame";
  world.step(kFrame);
  EXPECT_EQ(world.activeSceneName(), "Two");
  EXPECT_EQ(world.find("Scenery"), nullptr);
  EXPECT_NE(world.find("Keeper"), nullptr);
  EXPECT_NE(world.find("Other"), nullptr);
  EXPECT_FALSE(world.loadScene("Nowhere"));
}

TEST_F(Lifecycle, AsyncLoadReportsProgressThenSwitchesOnALaterFrame) {
  world.registerScene("One", 0, [](gf::World&) {});
  world.registerScene("Two", 1, [](gf::World&) {});
  world.loadSceneNow("One");
  auto load = world.loadSceneAsync("Two");
  ASSERT_TRUE(load);
  float last = load->progress;
  int frames = 0;
  // The cap of 100 frames turns a load that never finishes into a failed check instead of an
  // endless loop.
  while (!load->isDone && frames < 100) {
    world.step(kFrame);
    ++frames;
    EXPECT_GE(load->progress, last);
    if (!load->isDone) {
      // Progress stays at or below 0.9 until the scene has really switched; 1 is kept for a
      // finished load, so a loading bar cannot look full too early.
      EXPECT_LE(load->progress, 0.9f);
    }
    last = load->progress;
  }
  EXPECT_TRUE(load->isDone);
  EXPECT_GT(frames, 1);
  EXPECT_FLOAT_EQ(load->progress, 1.f);
  EXPECT_EQ(world.activeSceneName(), "Two");
}

TEST_F(Lifecycle, LookupsByPathTypeAndHierarchy) {
  auto& ui = world.createObject("UI");
  auto& game = world.createObject("InGameUI", &ui);
  auto& label = world.createObject("FundText", &game);
  auto* r = label.addComponent<Recorder>();
  EXPECT_EQ(world.find("UI/InGameUI/FundText"), &label);
  EXPECT_EQ(ui.getComponentInChildren<Recorder>(), r);
  EXPECT_EQ(label.getComponentInParent<Recorder>(), r);
  EXPECT_EQ(world.findObjectOfType<Recorder>(), r);
  // Switches off the middle of the path. The label's own flag is untouched, yet find and the plain
  // type search must skip it, while findAny and the search with true still reach it.
  game.setActive(false);
  EXPECT_EQ(world.find("UI/InGameUI/FundText"), nullptr);
  EXPECT_EQ(world.findAny("UI/InGameUI/FundText"), &label);
  EXPECT_EQ(world.findObjectOfType<Recorder>(), nullptr);
  EXPECT_EQ(world.findObjectOfType<Recorder>(true), r);
}

TEST_F(Lifecycle, EveryHookAClassFillsInRunsEachFrameInOrderAsOthersComeAndGo) {
  // Objects whose classes leave a hook empty fall out of that hook's calls;
  // the calls the others get, and their order, stay as they were.
  auto add = [&](auto* component, const char* label) {
    component->label = label;
    return component;
  };
  auto& a = world.createObject("A");
  add(a.addComponent<UpdateTicker>(), "a");
  auto* idle = add(world.createObject("Idle").addComponent<Idle>(), "idle");
  add(world.createObject("B").addComponent<LateTicker>(), "b");
  auto& c = world.createObject("C");
  add(c.addComponent<UpdateTicker>(), "c");
  add(c.addComponent<LateTicker>(), "c");
  // All update calls come before the first lateUpdate. Within one hook the order is that of
  // creation, so C follows A in the first and B in the second.
  const std::vector<std::string> frame{"a.update", "c.update", "b.lateUpdate", "c.lateUpdate"};
  for (int i = 0; i < 3; ++i) {
    journal().clear();
    world.step(kFrame);
    EXPECT_EQ(journal(), frame) << "frame " << i;
  }

  // Three changes at once: an object without hooks goes, C loses its update but keeps its
  // lateUpdate, and D joins behind A.
  world.destroy(&idle->gameObject());
  world.destroy(c.getComponent<UpdateTicker>());
  add(world.createObject("D").addComponent<UpdateTicker>(), "d");
  world.step(kFrame);  // the destruction ends it; D starts
  journal().clear();
  world.step(kFrame);
  EXPECT_EQ(journal(), (std::vector<std::string>{"a.update", "d.update", "b.lateUpdate", "c.lateUpdate"}));

  // Off and on again with no step between. Had the object been put back at the end of the list,
  // d.update would come before a.update.
  a.setActive(false);
  a.setActive(true);
  journal().clear();
  world.step(kFrame);
  EXPECT_EQ(journal(), (std::vector<std::string>{"a.update", "d.update", "b.lateUpdate", "c.lateUpdate"}))
      << "switching an object off and on keeps its place in the calls";
}

}  // namespace
