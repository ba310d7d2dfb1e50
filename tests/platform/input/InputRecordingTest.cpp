#include "platform/core/World.h"
#include "platform/input/InputService.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace gf {
namespace {

// Keeps every call and notes where each frame was latched.
class Tape : public InputObserver {
 public:
  std::vector<std::vector<InputCall>> frames{{}};
  void inputCalled(const InputCall& call) override { frames.back().push_back(call); }
  void inputLatching() override { frames.emplace_back(); }
};

// What the game can read of a service after a frame, as one text.
std::string readable(const InputService& in) {
  std::string s;
  for (const char* b : {"Fire", "Jump", "Reload", "Back", "Crouch"})
    s += std::string(b) + (in.getButton(b) ? "H" : "-") + (in.getButtonDown(b) ? "D" : "-") +
         (in.getButtonUp(b) ? "U" : "-") + " ";
  for (const char* a : {"Movement", "Camera", "Horizontal", "Mouse X"}) {
    const glm::vec2 v = in.joystick(a);
    s += std::string(a) + "(" + std::to_string(v.x) + "," + std::to_string(v.y) + ") ";
  }
  s += "pointers " + std::to_string(in.pointerEvents().size());
  s += " mouse(" + std::to_string(in.mousePosition().x) + "," + std::to_string(in.mousePosition().y) + ")";
  s += " screen(" + std::to_string(in.screenSize().x) + ")";
  return s;
}

using Action = std::function<void(InputService&)>;

// Every kind of call, some of them calling the service again on the way (a
// wheel notch that presses a button, the mouse that holds "Mouse Left",
// bindings that let go of every device).
const std::vector<std::vector<Action>> kSession = {
    {[](InputService& i) { i.press("Jump"); }, [](InputService& i) { i.setAxis("Movement", 0.5f, -1); }},
    {[](InputService& i) { i.deviceButton("W", true); },
     [](InputService& i) { i.deviceDelta("Mouse X", 12); },
     [](InputService& i) { i.deviceDelta("Mouse Wheel", 1); }},
    {[](InputService& i) {
       i.pointerDown(0, {100, 200}, false);
     },
     [](InputService& i) {
       i.pointerMove(0, {110, 190}, false);
     },
     [](InputService& i) { i.deviceAnalog("Gamepad righttrigger", 0.9f); }},
    {[](InputService& i) {
       i.pointerUp(0, {110, 190}, false);
     },
     [](InputService& i) { i.hold("Reload"); },
     [](InputService& i) { i.holdFor("Crouch", "pointer 3", true); }},
    {[](InputService& i) { i.release("Reload"); }, [](InputService& i) { i.pressBack(); },
     [](InputService& i) {
       i.setScreenSize({800, 600});
     }},
    {[](InputService& i) {
       i.pointerDown(2, {700, 100}, true);
     },
     [](InputService& i) {
       InputBindings b = InputBindings::defaults();
       b.invertY = true;
       i.setBindings(b);
     }},
    {[](InputService& i) { i.releaseAllDevices(); },
     [](InputService& i) { i.holdFor("Crouch", "pointer 3", false); }},
    {},
};

TEST(InputRecordingTest, RecordedCallsFedToASealedServiceReadTheSameEveryFrame) {
  World recordedWorld;
  auto& recorded = recordedWorld.addService<InputService>();
  auto tape = std::make_shared<Tape>();
  recorded.setObserver(tape);
  std::vector<std::string> seen;
  for (const auto& frame : kSession) {
    for (const Action& a : frame) a(recorded);
    recordedWorld.step(1.f / 60.f);
    seen.push_back(readable(recorded));
  }
  // One recorded call per call made, however many the service made itself.
  size_t made = 0, taped = 0;
  for (const auto& f : kSession) made += f.size();
  for (const auto& f : tape->frames) taped += f.size();
  EXPECT_EQ(taped, made);

  World replayWorld;
  auto& replayed = replayWorld.addService<InputService>();
  replayed.setSealed(true);
  for (size_t f = 0; f < kSession.size(); ++f) {
    SCOPED_TRACE("frame " + std::to_string(f + 1));
    // What the game does to a sealed service counts for nothing...
    replayed.press("Fire");
    replayed.deviceButton("Space", true);
    // ...and the recorded calls count for everything.
    for (const InputCall& c : tape->frames[f]) EXPECT_TRUE(replayed.apply(c));
    replayWorld.step(1.f / 60.f);
    EXPECT_EQ(readable(replayed), seen[f]);
  }
}

TEST(InputRecordingTest, BindingsThatDoNotParseAreRefusedWithoutAChange) {
  World world;
  auto& input = world.addService<InputService>();
  input.hold("Jump");
  InputCall c;
  c.kind = InputCall::Kind::Bindings;
  c.name = "{not json";
  EXPECT_FALSE(input.apply(c));
  world.step(1.f / 60.f);
  EXPECT_TRUE(input.getButton("Jump"));
  EXPECT_EQ(input.bindings(), InputBindings::defaults());
}

}  // namespace
}  // namespace gf
