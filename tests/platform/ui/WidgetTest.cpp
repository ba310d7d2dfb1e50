/*
 * Exercises the UI widgets through their public setters, reflected fields and simulated frames.
 * Plain tests build a bare World or a lone component and check clamping, cloning and scale
 * arithmetic. Fixture-based tests place elements on a canvas, then call frame() to let tweens and
 * pointer input take effect before reading the result. The expected tween values rest on a fixed
 * step: thirty frames cover a 0.5 second tween, so each frame is 1/60 s.
 */
#include "UiFixture.h"

#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <cmath>
#include <limits>

namespace gf {
namespace {

using test::UiFixture;

TEST(Image, FillAmountStaysWithinZeroAndOne) {
  World world;
  auto* img = world.createObject("Bar").addComponent<Image>();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    float in, out;
  };
  // NaN needs its own case because comparisons with it are false, so a plain min/max clamp can let
  // it through; the setter must turn it into 0.
  for (const Case& c : std::vector<Case>{{0.25f, 0.25f}, {-1, 0}, {1.5f, 1}, {0, 0}, {1, 1}, {nan, 0}}) {
    img->setFillAmount(c.in);
    EXPECT_FLOAT_EQ(img->fillAmount(), c.out) << c.in;
  }
  // Through reflection too, the way scripts and scene data set it.
  const FieldInfo* f = img->type().findField("fillAmount");
  ASSERT_NE(f, nullptr);
  // A write of 3 succeeds but reads back as 1, so reflection has to apply the same clamp as
  // setFillAmount. A value of the wrong type is refused with false.
  EXPECT_TRUE(f->set(img, Value{3.f}));
  EXPECT_FLOAT_EQ(img->fillAmount(), 1);
  EXPECT_FALSE(f->set(img, Value{std::string("full")}));
}

TEST(Image, ClonesKeepTheirFill) {
  World world;
  GameObject& tpl = world.createTemplate("Bar");
  tpl.addComponent<Image>()->setFillAmount(0.3f);
  GameObject* clone = world.instantiate(tpl);
  EXPECT_FLOAT_EQ(clone->getComponent<Image>()->fillAmount(), 0.3f);
}

// Fields are looked up by string, so renaming a registered field compiles cleanly and shows up
// only here. The failure message prints the type and field that went missing.
TEST(UiReflection, FieldNamesScriptsUse) {
  struct Case {
    const TypeInfo& type;
    std::vector<const char*> fields;
  };
  for (const Case& c : std::vector<Case>{
           {Text::staticType(), {"text", "color", "fontSize"}},
           {Image::staticType(), {"sprite", "color", "fillAmount", "raycastTarget"}},
           {RawImage::staticType(), {"sprite", "color", "fillAmount"}},
           {Button::staticType(), {"interactable"}},
           {Slider::staticType(), {"value", "minValue", "maxValue"}},
           {Scrollbar::staticType(), {"value", "size"}},
           {CanvasScaler::staticType(), {"matchWidthOrHeight", "referenceResolution"}},
       })
    for (const char* f : c.fields) EXPECT_NE(c.type.findField(f), nullptr) << c.type.name << "." << f;
}

// The factor is (width / reference width)^(1 - match) * (height / reference height)^match. For
// 1280x720 against 800x600 the ratios are 1.6 and 1.2, and a match of 5 is treated as 1, leaving
// 1.2.
TEST(CanvasScaler, FactorBlendsWidthAndHeight) {
  CanvasScaler s;
  s.referenceResolution = {800, 600};
  struct Case {
    glm::vec2 screen;
    float match;
    float factor;
  };
  for (const Case& c : std::vector<Case>{
           {{1600, 1200}, 0.5f, 2},  // same aspect: every match agrees
           {{1600, 600}, 0, 2},      // width only
           {{1600, 600}, 1, 1},      // height only
           {{1600, 300}, 0.5f, 1},   // twice as wide, half as high: geometric middle
           {{1280, 720}, 0.5f, std::sqrt(1.6f * 1.2f)},
           {{1280, 720}, 0.7f, std::pow(1.6f, 0.3f) * std::pow(1.2f, 0.7f)},
           {{1280, 720}, 5, 1.2f},  // the match is kept within 0..1
       }) {
    s.matchWidthOrHeight = c.match;
    EXPECT_NEAR(s.factorFor(c.screen), c.factor, 1e-5) << c.screen.x << "x" << c.screen.y << " @" << c.match;
  }
  // In this mode the screen and reference sizes no longer matter; scaleFactor is returned as it
  // is.
  s.uiScaleMode = ScaleMode::ConstantPixelSize;
  s.scaleFactor = 1.5f;
  EXPECT_FLOAT_EQ(s.factorFor({1280, 720}), 1.5f);
}

class Layout : public UiFixture {};

TEST_F(Layout, ScalerSizesTheCanvasInReferenceUnits) {
  ui.setScreenSize({1600, 1200});
  GameObject& c = canvas("C");
  auto* scaler = c.addComponent<CanvasScaler>();
  scaler->referenceResolution = {800, 600};
  GameObject& centre = element(c, "Centre", {0, 0}, {100, 50});
  auto* rt = centre.getComponent<RectTransform>();
  rt->anchorMin = rt->anchorMax = rt->pivot = glm::vec2(0.5f);
  rt->anchoredPosition = {0, 0};
  // The factor is 2, so the canvas measures 800x600 units with its centre at (400, 300). The
  // 100x50 element spans (350, 275) to (450, 325) there, which doubles to these screen pixels.
  EXPECT_EQ(ui.screenRect(centre), (UiRect{{700, 550}, {900, 650}}));
  EXPECT_FLOAT_EQ(ui.scaleFactor(*c.getComponent<Canvas>()), 2);
}

class Tween : public UiFixture {};

// Opens its panel from its first update.
class Opener : public Component {
  GF_COMPONENT(Opener, Component)
 public:
  void update() override {
    // The done flag limits this to one call. Repeating it each update would restart the tween from
    // the current scale, and it would never finish on time.
    if (!done) world().service<UiService>()->tweenScale(gameObject(), {1, 1}, 0.5f);
    done = true;
  }
  bool done = false;
};

TEST_F(Tween, ReachesTheTargetExactlyAfterItsDuration) {
  GameObject& panel = element(canvas("C"), "Panel", {0, 0}, {10, 10});
  panel.transform().localScale = {0, 0, 0.75f};
  ui.tweenScale(panel, {1, 1}, 0.5f);
  for (int f = 1; f <= 30; ++f) {
    frame();
    const glm::vec3 s = panel.transform().localScale;
    EXPECT_FLOAT_EQ(s.z, 0.75f) << "depth is left alone";
    if (f == 15) {
      EXPECT_NEAR(s.x, 0.5f, 1e-5);
    }
    if (f < 30) {
      EXPECT_LT(s.x, 1) << "frame " << f;
    }
  }
  // Compared exactly, not within a tolerance: the last step must land on the target itself instead
  // of keeping accumulated rounding error.
  EXPECT_EQ(panel.transform().localScale, glm::vec3(1, 1, 0.75f));
  EXPECT_FALSE(ui.isTweening(panel));
}

TEST_F(Tween, StartsFromTheCurrentScaleAndTheNewestTweenWins) {
  GameObject& panel = element(canvas("C"), "Panel", {0, 0}, {10, 10});
  ui.tweenScale(panel, {0, 0}, 0.5f);
  for (int f = 0; f < 15; ++f) frame();
  EXPECT_NEAR(panel.transform().localScale.x, 0.5f, 1e-5);
  ui.tweenScale(panel, {0.001f, 0}, 0.5f);  // the level selection closes to (0.001, 0)
  frame();
  // The second tween starts at 0.5 and covers that distance in 30 frames. Were the first still
  // running, its own step of 1/30 would show up here.
  EXPECT_NEAR(panel.transform().localScale.y, 0.5f - 0.5f / 30, 1e-5);
  for (int f = 0; f < 29; ++f) frame();
  EXPECT_FLOAT_EQ(panel.transform().localScale.x, 0.001f);
  EXPECT_FLOAT_EQ(panel.transform().localScale.y, 0);
}

TEST_F(Tween, StartedDuringAFrameFirstMovesInTheNext) {
  GameObject& panel = element(canvas("C"), "Panel", {0, 0}, {10, 10});
  panel.transform().localScale = {0, 0, 1};
  panel.addComponent<Opener>();
  frame();
  // The tween begins inside this frame's update, so the frame's elapsed time must not count
  // towards it. The next frame gives the first step, 1/30.
  EXPECT_EQ(panel.transform().localScale.x, 0);
  frame();
  EXPECT_NEAR(panel.transform().localScale.x, 1.f / 30, 1e-5);
}

TEST_F(Tween, GameTimeTweensHoldWhilePausedUnscaledOnesRun) {
  GameObject& c = canvas("C");
  GameObject& game = element(c, "Game", {0, 0}, {10, 10});
  GameObject& real = element(c, "Real", {0, 0}, {10, 10});
  ui.tweenScale(game, {2, 2}, 0.5f);
  // The last argument makes the tween follow unscaled time, so it completes although timeScale is
  // 0.
  ui.tweenScale(real, {2, 2}, 0.5f, true);
  world.time().timeScale = 0;
  for (int f = 0; f < 30; ++f) frame();
  EXPECT_EQ(game.transform().localScale.x, 1);
  EXPECT_EQ(real.transform().localScale.x, 2);
}

TEST_F(Tween, ZeroDurationJumpsAndDestroyedObjectsAreDropped) {
  GameObject& c = canvas("C");
  GameObject& panel = element(c, "Panel", {0, 0}, {10, 10});
  ui.tweenScale(panel, {0.25f, 0.5f}, 0);
  // Checked before any frame runs, so a zero duration has to apply the scale within the call,
  // without dividing by the duration.
  EXPECT_EQ(panel.transform().localScale, glm::vec3(0.25f, 0.5f, 1));
  ui.tweenScale(panel, {1, 1}, 0.5f);
  world.destroy(&panel);
  // The tween is still pending when its panel is destroyed; these frames pass simply by running
  // without touching the dead object.
  frame();
  frame();
  SUCCEED();
}

TEST(Slider, ValueStaysInRangeAndListenersHearChanges) {
  World world;
  auto* s = world.createObject("Volume").addComponent<Slider>();
  std::vector<float> heard;
  s->addListener([&](float v) { heard.push_back(v); });
  s->setValue(0.5f);
  s->setValue(0.5f);
  s->setValue(7);
  s->setValue(-1);
  // Four calls give three notifications: the repeated 0.5 changes nothing and stays silent, while
  // 7 and -1 are reported as the clamped 1 and 0.
  EXPECT_EQ(heard, (std::vector<float>{0.5f, 1, 0}));
  s->minValue = 0;
  s->maxValue = 10;
  s->wholeNumbers = true;
  // 0.44 of the range 0 to 10 is 4.4, which wholeNumbers rounds to 4.
  s->setNormalizedValue(0.44f);
  EXPECT_FLOAT_EQ(s->value(), 4);
}

TEST_F(Layout, DraggingASliderSetsItsValue) {
  GameObject& c = canvas("C");
  GameObject& g = image(c, "Volume", {100, 0}, {200, 20});
  auto* s = g.addComponent<Slider>();
  // The slider spans x from 100 to 300, so a press at 150 gives (150 - 100) / 200 = 0.25. Dragging
  // to 400 goes past the right end and holds at 1.
  input.pointerDown(1, {150, 10}, true);
  frame();
  EXPECT_FLOAT_EQ(s->value(), 0.25f);
  input.pointerMove(1, {400, 10}, true);
  frame();
  EXPECT_FLOAT_EQ(s->value(), 1);
  input.pointerUp(1, {400, 10}, true);
  frame();
}

TEST(Scrollbar, ValueAndSizeStayWithinZeroAndOne) {
  Scrollbar s;
  s.setValue(2);
  s.setSize(-1);
  EXPECT_EQ(s.value(), 1);
  EXPECT_EQ(s.size(), 0);
}

}  // namespace
}  // namespace gf
