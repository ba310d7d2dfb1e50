#include "platform/input/InputService.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

namespace gf {
namespace {

constexpr const char* kScript = "script";
constexpr const char* kBack = "Back";
constexpr float kTriggerThreshold = 0.5f;
constexpr const char* kWheel = "Mouse Wheel";
constexpr const char* kWheelUp = "Mouse Wheel Up";
constexpr const char* kWheelDown = "Mouse Wheel Down";

glm::vec2 clampUnit(glm::vec2 v) {
  return glm::clamp(v, glm::vec2(-1), glm::vec2(1));
}

}  // namespace

InputService::InputService(World& world, InputBindings bindings)
    : Service(world), bindings_(std::move(bindings)) {}

InputService::~InputService() = default;

// ---------------------------------------------------------------- reading

bool InputService::getButton(const std::string& name) const {
  auto it = buttons_.find(name);
  return it != buttons_.end() && it->second.held;
}

bool InputService::getButtonDown(const std::string& name) const {
  auto it = buttons_.find(name);
  if (it == buttons_.end()) return false;
  return world().time().inFixedStep ? world().time().fixedTime == it->second.downStep : it->second.down;
}

bool InputService::getButtonUp(const std::string& name) const {
  auto it = buttons_.find(name);
  if (it == buttons_.end()) return false;
  return world().time().inFixedStep ? world().time().fixedTime == it->second.upStep : it->second.up;
}

float InputService::getAxis(const std::string& name) const {
  auto it = axes_.find(name);
  return it == axes_.end() ? 0.f : it->second.value.x;
}

glm::vec2 InputService::joystick(const std::string& name) const {
  auto it = axes_.find(name);
  return it == axes_.end() ? glm::vec2(0) : it->second.value;
}

// ---------------------------------------------------------------- injection

void InputService::press(const std::string& name) {
  ++button(name).pulses;
}

void InputService::hold(const std::string& name) {
  holdButton(name, kScript, true);
}

void InputService::release(const std::string& name) {
  holdButton(name, kScript, false);
}

void InputService::holdFor(const std::string& name, const std::string& holder, bool down) {
  holdButton(name, holder, down);
}

void InputService::setAxis(const std::string& name, float x, float y) {
  axes_[name].script = {x, y};
}

void InputService::pressBack() {
  press(kBack);
}

void InputService::holdButton(const std::string& name, const std::string& holder, bool down) {
  ButtonState& b = button(name);
  if (down) {
    if (b.holders.insert(holder).second) ++b.pulses;
  } else {
    b.holders.erase(holder);
  }
}

// ---------------------------------------------------------------- devices

void InputService::deviceButton(const std::string& input, bool down) {
  if (down ? !heldInputs_.insert(input).second : heldInputs_.erase(input) == 0) return;  // no change
  for (const std::string& name : bindings_.buttonsFor(input)) holdButton(name, input, down);
  if (bindings_.isBack(input)) holdButton(kBack, input, down);
}

void InputService::deviceAnalog(const std::string& input, float value) {
  analog_[input] = value;
  // Triggers bound to buttons act as buttons past half travel.
  const bool down = value > kTriggerThreshold;
  if (down != heldInputs_.contains(input)) deviceButton(input, down);
}

void InputService::deviceDelta(const std::string& input, float delta) {
  deltas_[input] += delta;
  // A wheel notch bound to a button is one press of it; the wheel's two
  // directions are inputs of their own too.
  if (delta == 0) return;
  for (const std::string& name : bindings_.buttonsFor(input)) press(name);
  if (input == kWheel)
    for (const std::string& name : bindings_.buttonsFor(delta > 0 ? kWheelUp : kWheelDown)) press(name);
}

void InputService::pointerDown(int id, glm::vec2 position, bool touch) {
  auto claim = claim_.lock();
  const bool claimed = claim && (*claim)(position);
  pendingPointerEvents_.push_back({PointerEvent::Kind::Down, id, position, touch, claimed});
  if (claimed) claimedPointers_.insert(id);
  if (!touch) {
    mousePosition_ = position;
    if (!claimed) deviceButton("Mouse Left", true);
  } else if (!claimed) {
    touch_.fingerDown(id, position, screenSize_);
  }
}

void InputService::pointerMove(int id, glm::vec2 position, bool touch) {
  const bool claimed = claimedPointers_.contains(id);
  pendingPointerEvents_.push_back({PointerEvent::Kind::Move, id, position, touch, claimed});
  if (!touch)
    mousePosition_ = position;
  else if (!claimed)
    touch_.fingerMove(id, position, screenSize_);
}

void InputService::pointerUp(int id, glm::vec2 position, bool touch) {
  const bool claimed = claimedPointers_.erase(id) > 0;
  pendingPointerEvents_.push_back({PointerEvent::Kind::Up, id, position, touch, claimed});
  if (!touch) {
    mousePosition_ = position;
    if (!claimed) deviceButton("Mouse Left", false);
  } else if (!claimed) {
    touch_.fingerUp(id);
  }
}

void InputService::releaseAllDevices() {
  const std::set<std::string> held = heldInputs_;
  for (const std::string& input : held) deviceButton(input, false);
  analog_.clear();
  deltas_.clear();
  touch_.clear();
  claimedPointers_.clear();
}

void InputService::setScreenSize(glm::vec2 size) {
  screenSize_ = size;
}

void InputService::setBindings(InputBindings bindings) {
  releaseAllDevices();
  bindings_ = std::move(bindings);
}

void InputService::loadBindings(const std::filesystem::path& profileDir) {
  setBindings(InputBindings::loadOrDefaults(profileDir / InputBindings::kFileName));
}

// ---------------------------------------------------------------- the frame

bool InputService::isLookInput(const std::string& input) const {
  return input == "Mouse X" || input == "Mouse Y" || input == "Gamepad rightx" || input == "Gamepad righty";
}

float InputService::lookScale(const std::string& input) const {
  if (!isLookInput(input)) return 1.f;
  const bool vertical = input == "Mouse Y" || input == "Gamepad righty";
  return bindings_.lookSensitivity * (vertical && bindings_.invertY ? -1.f : 1.f);
}

glm::vec2 InputService::deviceAxisValue(const std::string& axis) const {
  auto it = bindings_.axes.find(axis);
  if (it == bindings_.axes.end()) return glm::vec2(0);
  glm::vec2 level(0), relative(0);
  auto sum = [&](const std::vector<AxisSource>& sources, int c) {
    for (const AxisSource& s : sources) {
      const float k = s.scale * lookScale(s.input);
      if (auto d = latchedDeltas_.find(s.input); d != latchedDeltas_.end()) relative[c] += d->second * k;
      if (auto a = analog_.find(s.input); a != analog_.end())
        level[c] += a->second * k;
      else if (heldInputs_.contains(s.input))
        level[c] += k;
    }
  };
  sum(it->second.x, 0);
  sum(it->second.y, 1);
  // Keys and sticks never push past full deflection; motion is as fast as the hand.
  return clampUnit(level) + relative;
}

void InputService::beforeFrame() {
  for (auto& [name, b] : buttons_) {
    bool now = !b.holders.empty();
    if (now) {
      b.pulses = 0;  // the press is the hold
      b.heldByPulse = false;
    } else if (b.pulses > 0 && !(b.held && b.heldByPulse)) {
      // A press with nothing holding it: one frame down. Back-to-back presses
      // get an up frame in between, so each is its own press.
      now = true;
      --b.pulses;
      b.heldByPulse = true;
    } else {
      b.heldByPulse = false;
    }
    b.down = now && !b.held;
    b.up = !now && b.held;
    b.held = now;
    // An edge belongs to the next physics step, computed the way the world
    // advances its fixed clock, so the comparison is exact.
    const double nextStep = world().time().fixedTime + world().time().fixedDeltaTime;
    if (b.down) b.downStep = nextStep;
    if (b.up) b.upStep = nextStep;
  }
  backDown_ = getButtonDown(kBack);

  latchedDeltas_ = std::move(deltas_);
  deltas_.clear();
  for (const auto& [name, binding] : bindings_.axes) axes_[name];
  for (auto& [name, a] : axes_) a.value = a.script + deviceAxisValue(name);
  axes_["Movement"].value += touch_.movement().value;
  axes_["Camera"].value +=
      touch_.camera().value * bindings_.lookSensitivity * glm::vec2(1, bindings_.invertY ? -1 : 1);

  framePointerEvents_ = std::move(pendingPointerEvents_);
  pendingPointerEvents_.clear();
}

}  // namespace gf
