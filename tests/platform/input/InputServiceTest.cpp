/*
 * Checks how keys, mouse, fingers, triggers and scripted calls become the buttons, axes and
 * joysticks that a game reads. Calls made between frames take effect when the next world step
 * starts, so the tests inject input, step, and then read. The last tests read edges from
 * fixedUpdate instead, because a frame may hold no physics step or several, and each edge must
 * still be counted once.
 */
#include "platform/core/World.h"
#include "platform/input/InputService.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace gf {
namespace {

class InputServiceTest : public ::testing::Test {
 protected:
  World world;
  // Built from world, so it has to stay declared after it.
  InputService& input = world.addService<InputService>();

  void frame() { world.step(1.f / 60.f); }
  // (held, down, up) of a button over the frames.
  std::string edges(const std::string& name) {
    // A fresh press reads "HD-", a button still down "H--", a fresh release "--U" and one at rest
    // "---".
    return std::string(input.getButton(name) ? "H" : "-") + (input.getButtonDown(name) ? "D" : "-") +
           (input.getButtonUp(name) ? "U" : "-");
  }
};

TEST_F(InputServiceTest, EdgesLastExactlyOneFrame) {
  struct Case {
    const char* what;
    std::vector<std::function<void(InputService&)>> beforeFrames;  // action before frame i
    // Indexed together with beforeFrames, so it needs an entry for each action.
    std::vector<std::string> expected;
  };
  auto none = [](InputService&) {};
  // For presses on consecutive frames, the second arrives when the release of the first is due.
  // That frame still shows "--U" and the new press goes down one frame later, so neither edge is
  // lost.
  const std::vector<Case> cases = {
      {"press", {[](InputService& i) { i.press("Jump"); }, none, none}, {"HD-", "--U", "---"}},
      {"hold then release",
       {[](InputService& i) { i.hold("Jump"); }, none, [](InputService& i) { i.release("Jump"); }, none},
       {"HD-", "H--", "--U", "---"}},
      {"key tapped between two frames",
       {[](InputService& i) {
          // Down and up both arrive before one step. The press still gets a full frame, and its
          // release shows in the next.
          i.deviceButton("Space", true);
          i.deviceButton("Space", false);
        },
        none},
       {"HD-", "--U"}},
      {"presses on consecutive frames are two presses",
       {[](InputService& i) { i.press("Jump"); }, [](InputService& i) { i.press("Jump"); }, none, none},
       {"HD-", "--U", "HD-", "--U"}},
      {"key held by two holders stays down until both let go",
       {[](InputService& i) {
          i.deviceButton("Space", true);
          i.hold("Jump");
        },
        [](InputService& i) { i.deviceButton("Space", false); }, [](InputService& i) { i.release("Jump"); }},
       {"HD-", "H--", "--U"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A world for each case keeps buttons held in one from leaking into the next.
    World w;
    auto& in = w.addService<InputService>();
    for (size_t f = 0; f < c.beforeFrames.size(); ++f) {
      c.beforeFrames[f](in);
      w.step(1.f / 60.f);
      const std::string got = std::string(in.getButton("Jump") ? "H" : "-") +
                              (in.getButtonDown("Jump") ? "D" : "-") + (in.getButtonUp("Jump") ? "U" : "-");
      EXPECT_EQ(got, c.expected[f]) << "frame " << f;
    }
  }
}

TEST_F(InputServiceTest, InjectionBeforeAFrameIsInvisibleUntilItStarts) {
  frame();
  input.press("Fire");
  EXPECT_FALSE(input.getButton("Fire"));
  frame();
  EXPECT_EQ(edges("Fire"), "HD-");
}

TEST_F(InputServiceTest, OneKeyFeedsEveryButtonBoundToIt) {
  input.deviceButton("C", true);
  frame();
  EXPECT_TRUE(input.getButtonDown("SitDown"));
  EXPECT_TRUE(input.getButtonDown("Crouch"));
  EXPECT_FALSE(input.getButton("Jump"));
}

TEST_F(InputServiceTest, BackKeyAndBackButtonAreTheSame) {
  input.deviceButton("Escape", true);
  frame();
  EXPECT_TRUE(input.backPressed());
  frame();
  // Escape is still down here, so this shows that backPressed reports the press and not the hold.
  EXPECT_FALSE(input.backPressed());
  input.deviceButton("Escape", false);
  input.press("Back");
  frame();
  frame();
  input.press("Back");
  frame();
  EXPECT_TRUE(input.backPressed());
}

TEST_F(InputServiceTest, KeysDriveTheMovementJoystickAndPlainAxes) {
  input.deviceButton("W", true);
  input.deviceButton("D", true);
  frame();
  EXPECT_EQ(input.joystick("Movement"), glm::vec2(1, 1));
  EXPECT_FLOAT_EQ(input.getAxis("Vertical"), 1);
  EXPECT_FLOAT_EQ(input.getAxis("Horizontal"), 1);
  // Two keys of one direction do not push past full deflection.
  input.deviceButton("Right", true);
  frame();
  // D and Right each push by 1; the sum is held at 1 instead of reaching 2.
  EXPECT_FLOAT_EQ(input.getAxis("Horizontal"), 1);
  input.deviceButton("W", false);
  input.deviceButton("D", false);
  input.deviceButton("Right", false);
  frame();
  EXPECT_EQ(input.joystick("Movement"), glm::vec2(0));
}

TEST_F(InputServiceTest, MouseMotionCountsForTheFrameItArrivedIn) {
  // Movement within a frame adds up and comes out at a tenth: 10 + 20 gives 3, and -5 gives -0.5.
  // The frame after reads 0, since motion is not carried over.
  input.deviceDelta("Mouse X", 10);
  input.deviceDelta("Mouse X", 20);
  input.deviceDelta("Mouse Y", -5);
  frame();
  EXPECT_FLOAT_EQ(input.getAxis("Mouse X"), 3);
  EXPECT_FLOAT_EQ(input.getAxis("Mouse Y"), -0.5f);
  EXPECT_FLOAT_EQ(input.joystick("Camera").x, 3);
  frame();
  EXPECT_FLOAT_EQ(input.getAxis("Mouse X"), 0);
}

TEST_F(InputServiceTest, LookSensitivityAndInvertYScaleLookOnly) {
  InputBindings b = InputBindings::defaults();
  b.lookSensitivity = 2;
  b.invertY = true;
  input.setBindings(b);
  input.deviceDelta("Mouse Y", 10);
  input.deviceButton("W", true);
  frame();
  // 10 units give 1, the sensitivity doubles it and invertY turns the sign. The W key's full
  // deflection stays at 1.
  EXPECT_FLOAT_EQ(input.getAxis("Mouse Y"), -2);
  EXPECT_FLOAT_EQ(input.joystick("Movement").y, 1);
}

TEST_F(InputServiceTest, ScriptedAxisStaysUntilChanged) {
  input.setAxis("Movement", 0.5f, -1);
  // Read as a plain axis this gives only the first value; the 9 does not show in it.
  input.setAxis("Horizontal", 0.25f, 9);
  frame();
  frame();
  EXPECT_EQ(input.joystick("Movement"), glm::vec2(0.5f, -1));
  EXPECT_FLOAT_EQ(input.getAxis("Horizontal"), 0.25f);
  input.setAxis("Movement", 0, 0);
  frame();
  EXPECT_EQ(input.joystick("Movement"), glm::vec2(0));
  // One bad part discards the pair: the valid 1 for y is dropped along with x.
  input.setAxis("Movement", std::nanf(""), 1);
  frame();
  EXPECT_EQ(input.joystick("Movement"), glm::vec2(0)) << "a non-number reads as the stick at rest";
}

TEST_F(InputServiceTest, UnknownNamesReadAsNothing) {
  frame();
  EXPECT_FALSE(input.getButton("NoSuchButton"));
  EXPECT_FLOAT_EQ(input.getAxis("NoSuchAxis"), 0);
  EXPECT_EQ(input.joystick("NoSuchStick"), glm::vec2(0));
}

TEST_F(InputServiceTest, TriggersAndWheelActAsButtons) {
  // 0.9 counts as pressed and 0.1, further down, as released, so the switching point lies between
  // them.
  input.deviceAnalog("Gamepad righttrigger", 0.9f);
  input.deviceDelta("Mouse Wheel", -1);
  frame();
  EXPECT_TRUE(input.getButtonDown("Fire"));
  EXPECT_TRUE(input.getButtonDown("ZoomDown"));
  EXPECT_FALSE(input.getButton("ZoomUp"));
  input.deviceAnalog("Gamepad righttrigger", 0.1f);
  frame();
  EXPECT_TRUE(input.getButtonUp("Fire"));
  // The wheel sends no release. A notch holds its button for one frame and lets go by itself in
  // the next.
  EXPECT_TRUE(input.getButtonUp("ZoomDown"));
  // The other way is the other button; a wheel bound as a whole hears both.
  InputBindings b = InputBindings::defaults();
  b.buttons["Spin"] = {"Mouse Wheel"};
  input.setBindings(b);
  input.deviceDelta("Mouse Wheel", 2);
  frame();
  EXPECT_TRUE(input.getButtonDown("ZoomUp"));
  EXPECT_FALSE(input.getButton("ZoomDown"));
  EXPECT_TRUE(input.getButtonDown("Spin"));
}

TEST_F(InputServiceTest, MousePressClaimedByTheUiDoesNotFire) {
  // Claims the strip where x is below 100. The test keeps the owning pointer, and the claim ends
  // with the reset below, so a caller has to hold on to it for as long as it should count.
  auto claim = std::make_shared<const InputService::PointerClaim>([](glm::vec2 p) { return p.x < 100; });
  input.setPointerClaim(claim);
  input.pointerDown(0, {50, 50}, false);
  frame();
  EXPECT_FALSE(input.getButton("Fire"));
  // A claimed press is still delivered as a pointer event with its flag set; only the button stays
  // up.
  ASSERT_EQ(input.pointerEvents().size(), 1u);
  EXPECT_TRUE(input.pointerEvents()[0].claimedByUi);
  input.pointerUp(0, {50, 50}, false);
  input.pointerDown(0, {500, 50}, false);
  frame();
  EXPECT_TRUE(input.getButtonDown("Fire"));
  // Once the UI is gone its claim is too.
  claim.reset();
  input.pointerUp(0, {500, 50}, false);
  input.pointerDown(0, {50, 50}, false);
  // Fire was held, so its release and the new press arrive together, and the press may need a
  // second frame to follow the release. One frame was enough above because the claimed press never
  // held Fire.
  frame();
  frame();
  EXPECT_TRUE(input.getButton("Fire"));
}

TEST_F(InputServiceTest, FingersOnEachHalfDriveTheirJoystick) {
  input.setScreenSize({1000, 500});  // stick radius 60 px
  // On a screen 1000 wide, x = 100 is in the left half and x = 800 in the right. The first finger
  // moves 30 of 60 px, giving 0.5; the second moves 300 px, which is cut to 1.
  input.pointerDown(1, {100, 100}, true);
  input.pointerMove(1, {130, 100}, true);
  input.pointerDown(2, {800, 100}, true);
  input.pointerMove(2, {800, 400}, true);  // far past the radius: full deflection
  frame();
  EXPECT_FLOAT_EQ(input.joystick("Movement").x, 0.5f);
  EXPECT_FLOAT_EQ(input.joystick("Movement").y, 0);
  EXPECT_FLOAT_EQ(input.joystick("Camera").x, 0);
  EXPECT_FLOAT_EQ(input.joystick("Camera").y, 1);
  input.pointerUp(1, {130, 100}, true);
  frame();
  EXPECT_EQ(input.joystick("Movement"), glm::vec2(0));
}

TEST_F(InputServiceTest, ReleasingAllDevicesLetsHeldButtonsGoButNotScriptedOnes) {
  input.deviceButton("Space", true);
  input.hold("Run");
  frame();
  // Space is held by a device and lets go, while "Run" is held by a scripted call and has to
  // outlast this.
  input.releaseAllDevices();
  frame();
  EXPECT_TRUE(input.getButtonUp("Jump"));
  EXPECT_TRUE(input.getButton("Run"));
}

}  // namespace
}  // namespace gf

namespace gf {
namespace {

// Counts, in physics steps, how often a button was seen going down.
class StepReader : public Component {
  GF_COMPONENT(StepReader, Component)
 public:
  int downs = 0;
  int ups = 0;
  // The world needs an InputService before its first physics step. Each check adds 0 or 1, so an
  // edge seen by two steps would count twice.
  void fixedUpdate() override {
    auto* in = world().service<InputService>();
    downs += in->getButtonDown("ZoomUp");
    ups += in->getButtonUp("ZoomUp");
  }
};

TEST(InputPhysicsSteps, EachPressIsSeenByExactlyOneStep) {
  struct Case {
    const char* what;
    float frame;
  };
  // 50 steps a second: a 60 Hz frame sometimes has no step, a 25 Hz frame always two.
  for (const Case& c : std::vector<Case>{{"frames shorter than a step", 1.f / 60.f},
                                         {"frames longer than a step", 1.f / 25.f}}) {
    SCOPED_TRACE(c.what);
    World world;
    auto& input = world.addService<InputService>();
    auto* reader = world.createObject("Scope").addComponent<StepReader>();
    for (int press = 0; press < 12; ++press) {
      input.press("ZoomUp");
      // One frame for the press and one for its release, so the next press is a new edge.
      world.step(c.frame);
      world.step(c.frame);
    }
    // With short frames the last edges may still be waiting for a step; these frames give them
    // one.
    for (int i = 0; i < 4; ++i) world.step(c.frame);
    // Fewer than 12 would mean that an edge fell between steps, more that several steps saw the
    // same one.
    EXPECT_EQ(reader->downs, 12);
    EXPECT_EQ(reader->ups, 12);
  }
}

TEST(InputPhysicsSteps, AnUnreadEdgeDoesNotWaitForLaterSteps) {
  World world;
  auto& input = world.addService<InputService>();
  // Each 0.04 s frame holds two steps of 0.02 s, so the press and its release are over before the
  // reader exists. An edge kept until somebody reads it would make downs 1.
  input.press("ZoomUp");
  world.step(0.04f);
  world.step(0.04f);
  auto* reader = world.createObject("Scope").addComponent<StepReader>();
  world.step(0.04f);
  EXPECT_EQ(reader->downs, 0);
}

}  // namespace
}  // namespace gf
