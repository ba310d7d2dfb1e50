#include "UiFixture.h"

#include "platform/ui/Text.h"

namespace gf {
namespace {

using test::UiFixture;

class HitTest : public UiFixture {};

TEST_F(HitTest, TopmostFirst) {
  GameObject& low = canvas("Low", 0);
  GameObject& high = canvas("High", 5);
  image(high, "HighPanel", {0, 0}, {100, 100});
  GameObject& under = image(low, "Under", {0, 0}, {300, 300});
  GameObject& first = image(under, "FirstChild", {10, 10}, {200, 200});
  image(under, "SecondChild", {150, 150}, {100, 100});
  image(first, "Grandchild", {0, 0}, {50, 300});
  struct Case {
    glm::vec2 point;
    const char* expected;  // "" = nothing
  };
  for (const Case& c : std::vector<Case>{
           {{50, 50}, "HighPanel"},      // a higher canvas wins over everything below
           {{160, 160}, "SecondChild"},  // a later sibling is over an earlier one
           {{20, 250}, "Grandchild"},    // a child is over its parent, even outside the parent
           {{120, 120}, "FirstChild"},
           {{290, 20}, "Under"},
           {{400, 400}, ""},
       }) {
    GameObject* hit = ui.hitTest(c.point);
    EXPECT_EQ(hit ? hit->name : "", c.expected) << c.point.x << "," << c.point.y;
  }
}

TEST_F(HitTest, InactiveHiddenAndNonCatchingElementsAreSkipped) {
  GameObject& c = canvas("C");
  GameObject& back = image(c, "Back", {0, 0}, {100, 100});
  GameObject& inactive = image(c, "Inactive", {0, 0}, {100, 100});
  inactive.setActive(false);
  GameObject& closed = image(c, "ClosedPopup", {0, 0}, {100, 100});
  closed.transform().localScale = {0, 0, 1};
  GameObject& label = element(c, "Label", {0, 0}, {100, 100});
  label.addComponent<Text>();  // texts let pointers through by default
  GameObject& decor = image(c, "Decor", {0, 0}, {100, 100});
  decor.getComponent<Image>()->raycastTarget = false;
  EXPECT_EQ(ui.hitTest({50, 50}), &back);
}

TEST_F(HitTest, ScaleShrinksAboutThePivot) {
  GameObject& c = canvas("C");
  GameObject& panel = element(c, "Panel", {0, 0}, {400, 200});
  auto* rt = panel.getComponent<RectTransform>();
  rt->anchorMin = rt->anchorMax = rt->pivot = glm::vec2(0.5f);
  rt->anchoredPosition = glm::vec2(0);
  panel.transform().localScale = {0.5f, 0.5f, 1};
  GameObject& inner = image(panel, "Inner", {0, 0}, {400, 200});  // fills the panel from its corner
  inner.getComponent<RectTransform>()->anchoredPosition = glm::vec2(0);
  EXPECT_EQ(ui.screenRect(panel), (UiRect{{400, 200}, {600, 300}}));
  EXPECT_EQ(ui.screenRect(inner), (UiRect{{400, 200}, {600, 300}}));
  EXPECT_EQ(ui.hitTest({450, 250}), &inner);
  EXPECT_EQ(ui.hitTest({350, 250}), nullptr);
}

TEST_F(HitTest, StretchedAnchorsFollowTheParent) {
  GameObject& c = canvas("C");
  GameObject& bar = world.createObject("Bar", &c);
  auto* rt = bar.addComponent<RectTransform>();
  rt->anchorMin = {0, 1};
  rt->anchorMax = {1, 1};
  rt->pivot = {0.5f, 1};
  rt->sizeDelta = {-20, 50};  // 10 px margins, 50 px high, along the top edge
  EXPECT_EQ(ui.screenRect(bar), (UiRect{{10, 450}, {990, 500}}));
}

TEST_F(HitTest, TapClicksTheButtonUnderTheFingerOnly) {
  GameObject& c = canvas("C");
  Button& a = button(c, "A", {0, 0}, {100, 100});
  Button& b = button(c, "B", {200, 0}, {100, 100});
  int clicksA = 0, clicksB = 0;
  a.addListener([&] { ++clicksA; });
  b.addListener([&] { ++clicksB; });
  tap({50, 50});
  EXPECT_EQ(clicksA, 1);
  EXPECT_EQ(clicksB, 0);
  // Down on A, up on B: neither.
  input.pointerDown(1, {50, 50}, true);
  input.pointerUp(1, {250, 50}, true);
  frame();
  EXPECT_EQ(clicksA, 1);
  EXPECT_EQ(clicksB, 0);
}

// A fire trigger on a touch screen: two fingers may hold it, it stays held
// until the last lifts, and it never clicks.
TEST_F(HitTest, HoldControlHoldsItsVirtualButtonWhileAFingerIsOnIt) {
  GameObject& c = canvas("C");
  Button& fire = button(c, "Fire", {0, 0}, {100, 100});
  fire.holdsButton = "Fire";
  int clicks = 0;
  fire.addListener([&] { ++clicks; });
  input.pointerDown(1, {50, 50}, true);
  frame();  // the UI takes the finger after the frame's buttons are latched
  frame();
  EXPECT_TRUE(input.getButtonDown("Fire"));
  input.pointerDown(2, {60, 60}, true);
  input.pointerUp(1, {50, 50}, true);
  frame();
  EXPECT_TRUE(input.getButton("Fire"));
  input.pointerUp(2, {60, 60}, true);
  frame();
  frame();
  EXPECT_FALSE(input.getButton("Fire"));
  EXPECT_EQ(clicks, 0);
  // A checked click (a script's tap) is one press.
  std::string why;
  EXPECT_TRUE(ui.click(fire, why));
  frame();
  EXPECT_TRUE(input.getButtonDown("Fire"));
  frame();
  EXPECT_FALSE(input.getButton("Fire"));
  EXPECT_EQ(clicks, 0);
}

TEST_F(HitTest, BlockingImageOverAButtonSwallowsTheTap) {
  GameObject& c = canvas("C");
  Button& b = button(c, "B", {0, 0}, {100, 100});
  int clicks = 0;
  b.addListener([&] { ++clicks; });
  image(c, "Overlay", {0, 0}, {1000, 500});
  tap({50, 50});
  EXPECT_EQ(clicks, 0);
}

TEST_F(HitTest, CanvasesOfEqualOrderStackByCreation) {
  image(canvas("First"), "Old", {0, 0}, {100, 100});
  image(canvas("Second"), "New", {0, 0}, {100, 100});
  EXPECT_EQ(ui.hitTest({50, 50})->name, "New");
}

TEST_F(HitTest, NonInteractableButtonSwallowsTheTapWithoutClicking) {
  GameObject& c = canvas("C");
  Button& under = button(c, "Under", {0, 0}, {100, 100});
  Button& over = button(c, "Over", {0, 0}, {100, 100});
  over.interactable = false;
  int clicks = 0;
  under.addListener([&] { ++clicks; });
  over.addListener([&] { ++clicks; });
  EXPECT_EQ(ui.buttonAt({50, 50}), nullptr);
  tap({50, 50});
  EXPECT_EQ(clicks, 0);
}

TEST_F(HitTest, ButtonDestroyedWhileHeldIsForgotten) {
  GameObject& c = canvas("C");
  Button& b = button(c, "B", {0, 0}, {100, 100});
  input.pointerDown(1, {50, 50}, true);
  frame();
  EXPECT_TRUE(b.isPressed());
  world.destroy(&b.gameObject());
  frame();
  // A button put in its place was never pressed, so letting go is no click on it.
  Button& replacement = button(c, "Replacement", {0, 0}, {100, 100});
  int clicks = 0;
  replacement.addListener([&] { ++clicks; });
  input.pointerUp(1, {50, 50}, true);
  frame();
  EXPECT_EQ(clicks, 0);
}

TEST_F(HitTest, MouseOnTheUiDoesNotFireButElsewhereDoes) {
  GameObject& c = canvas("C");
  Button& b = button(c, "B", {0, 0}, {100, 100});
  int clicks = 0;
  b.addListener([&] { ++clicks; });
  frame();  // the UI installs its claim on the input
  input.pointerDown(0, {50, 50}, false);
  frame();
  EXPECT_FALSE(input.getButton("Fire"));
  input.pointerUp(0, {50, 50}, false);
  frame();
  EXPECT_EQ(clicks, 1);
  input.pointerDown(0, {500, 300}, false);
  frame();
  EXPECT_TRUE(input.getButtonDown("Fire"));
}

}  // namespace
}  // namespace gf
