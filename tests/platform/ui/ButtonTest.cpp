/*
 * Checks clicks made through UiService::click, which returns true, or false with a reason. A
 * button has two kinds of receiver: persistent calls, stored as a target, an operation name and
 * arguments, and code listeners, held as closures. The tests cover their order, their fate under
 * cloning, removal and destruction, and the choice of tint. UiFixture supplies the world, the
 * element builders and frame(), which steps the world once.
 */
#include "UiFixture.h"

#include "platform/core/Log.h"

#include <memory>

namespace gf {
namespace {

using test::UiFixture;

// A scene component with operations for persistent calls.
class ClickTarget : public Component {
  GF_COMPONENT(ClickTarget, Component)
 public:
  int plain = 0;
  int lastNumber = -1;
  std::string lastObject;
  void Plain() { ++plain; }
  void Number(int n) { lastNumber = n; }
  void Close(ObjRef shop) { lastObject = shop ? shop->name : "none"; }
  static void reflect(ClassBuilder<ClickTarget>& c) {
    c.op("Plain", &ClickTarget::Plain).op("Number", &ClickTarget::Number).op("Close", &ClickTarget::Close);
  }
};

class ButtonTest : public UiFixture {};

// Each case spoils a fresh button in one way before the click. With the inactive parent the
// button's own active flag is untouched, yet the reason must be the same as for an inactive
// object.
TEST_F(ButtonTest, ClickFailsWithAReasonWhenTheButtonCannotTakeIt) {
  struct Case {
    const char* what;
    std::function<void(Button&)> spoil;
    const char* reason;
  };
  for (const Case& c : std::vector<Case>{
           {"not interactable", [](Button& b) { b.interactable = false; }, "it is not interactable"},
           {"inactive object", [](Button& b) { b.gameObject().setActive(false); }, "its object is inactive"},
           {"inactive parent", [](Button& b) { b.gameObject().parent()->setActive(false); },
            "its object is inactive"},
           {"disabled", [](Button& b) { b.setEnabled(false); }, "the button is disabled"},
       }) {
    SCOPED_TRACE(c.what);
    GameObject& root = canvas("C");
    Button& b = button(root, "B", {0, 0}, {10, 10});
    int clicks = 0;
    b.addListener([&] { ++clicks; });
    c.spoil(b);
    std::string why;
    EXPECT_FALSE(ui.click(b, why));
    EXPECT_EQ(why, c.reason);
    EXPECT_EQ(clicks, 0);
    world.destroy(&root);
    frame();
  }
}

TEST_F(ButtonTest, ObjectWithoutAButtonCannotBeClicked) {
  GameObject& g = image(canvas("C"), "Picture", {0, 0}, {10, 10});
  std::string why;
  EXPECT_FALSE(ui.click(g, why));
  EXPECT_EQ(why, "it has no Button");
}

// A call lists its target, operation, value argument and object argument. The listener copies the
// plain count when it runs: 1 shows the calls came first, 0 would mean the listener did, and -1
// that it never ran.
TEST_F(ButtonTest, PersistentCallsRunBeforeListenersWithTheirArguments) {
  GameObject& root = canvas("C");
  Button& b = button(root, "B", {0, 0}, {10, 10});
  GameObject& shop = world.createObject("GrenadeShop");
  auto* target = world.createObject("Controller").addComponent<ClickTarget>();
  b.onClickCalls.push_back({target, "Plain", {}, {}});
  b.onClickCalls.push_back({target, "Number", Value{7}, {}});
  b.onClickCalls.push_back({target, "Close", {}, &shop});
  int plainSeenByListener = -1;
  b.addListener([&] { plainSeenByListener = target->plain; });
  std::string why;
  ASSERT_TRUE(ui.click(b, why)) << why;
  EXPECT_EQ(target->plain, 1);
  EXPECT_EQ(target->lastNumber, 7);
  EXPECT_EQ(target->lastObject, "GrenadeShop");
  EXPECT_EQ(plainSeenByListener, 1);
}

// A click still succeeds when some of its calls cannot be made. One names an unknown operation,
// one passes a string to an int parameter, and Plain must still run after them. With the holder
// destroyed all three lose their target, hence three messages.
TEST_F(ButtonTest, BrokenPersistentCallsAreLoggedAndSkipped) {
  Button& b = button(canvas("C"), "B", {0, 0}, {10, 10});
  GameObject& holder = world.createObject("Controller");
  auto* target = holder.addComponent<ClickTarget>();
  b.onClickCalls.push_back({target, "NoSuchOp", {}, {}});
  b.onClickCalls.push_back({target, "Number", Value{std::string("seven")}, {}});
  b.onClickCalls.push_back({target, "Plain", {}, {}});
  Log::clear();
  std::string why;
  EXPECT_TRUE(ui.click(b, why));
  EXPECT_EQ(target->plain, 1);
  EXPECT_EQ(Log::count("NoSuchOp"), 1);
  EXPECT_EQ(Log::count("Number"), 1);
  world.destroy(&holder);
  frame();
  Log::clear();
  EXPECT_TRUE(ui.click(b, why));
  EXPECT_EQ(Log::count("its target is missing"), 3);
}

TEST_F(ButtonTest, ListenersDieWithTheirButton) {
  GameObject& root = canvas("C");
  Button& b = button(root, "B", {0, 0}, {10, 10});
  auto captured = std::make_shared<int>(0);
  std::weak_ptr<int> watch = captured;
  b.addListener([captured] { ++*captured; });
  // From here the listener's copy is the sole owner of the int, so the weak pointer can expire
  // only if destroying the button frees the listener too.
  captured.reset();
  EXPECT_FALSE(watch.expired());
  world.destroy(&root);
  frame();
  EXPECT_TRUE(watch.expired());
}

TEST_F(ButtonTest, RemovedListenersStopHearingClicks) {
  Button& b = button(canvas("C"), "B", {0, 0}, {10, 10});
  int first = 0, second = 0;
  const auto id = b.addListener([&] { ++first; });
  b.addListener([&] { ++second; });
  std::string why;
  ui.click(b, why);
  b.removeListener(id);
  ui.click(b, why);
  b.removeAllListeners();
  ui.click(b, why);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 2);
}

// The running listener empties the list it was called from, or destroys its own button, so the
// dispatch cannot rely on either still being there when it moves on to the second listener.
TEST_F(ButtonTest, ListenerRemovedOrDestroyedDuringAClickIsNotCalled) {
  struct Case {
    const char* what;
    std::function<void(World&, Button&)> firstListener;
  };
  for (const Case& c : std::vector<Case>{
           {"listeners removed", [](World&, Button&b) { b.removeAllListeners(); }},
           {"button destroyed", [](World&w, Button&b) { w.destroy(&b.gameObject()); }},
       }) {
    SCOPED_TRACE(c.what);
    Button& b = button(canvas("C"), "B", {0, 0}, {10, 10});
    int after = 0;
    b.addListener([&] { c.firstListener(world, b); });
    b.addListener([&] { ++after; });
    std::string why;
    ui.click(b, why);
    EXPECT_EQ(after, 0);
    frame();
  }
}

// The template's call points at the template's own ClickTarget. A clone that kept this pointer
// would act on the template, so the call has to move to the clone's own component.
TEST_F(ButtonTest, ClonedButtonKeepsCallsRetargetedButNotCodeListeners) {
  GameObject& tpl = world.createTemplate("Row");
  tpl.addComponent<RectTransform>();
  auto* tb = tpl.addComponent<Button>();
  auto* tt = tpl.addComponent<ClickTarget>();
  tb->onClickCalls.push_back({tt, "Plain", {}, {}});
  tb->addListener([] {});
  GameObject* clone = world.instantiate(tpl);
  ASSERT_NE(clone, nullptr);
  auto* cb = clone->getComponent<Button>();
  ASSERT_EQ(cb->onClickCalls.size(), 1u);
  EXPECT_EQ(cb->onClickCalls[0].target.get(), clone->getComponent<ClickTarget>());
  EXPECT_EQ(cb->listenerCount(), 0u);
}

// The button is still pressed when interactable goes false, so the last check settles the
// precedence: disabled wins over pressed.
TEST_F(ButtonTest, TintFollowsState) {
  Button& b = button(canvas("C"), "B", {0, 0}, {10, 10});
  EXPECT_EQ(b.currentTint(), b.normalColor);
  b.setPressed(true);
  EXPECT_EQ(b.currentTint(), b.pressedColor);
  b.interactable = false;
  EXPECT_EQ(b.currentTint(), b.disabledColor);
}

}  // namespace
}  // namespace gf
