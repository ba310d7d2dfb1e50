/*
 * Gathers device, pointer and injected input between frames and turns it into the button and axis
 * state that the getters return. A device call is mapped through the bindings to virtual names and
 * ends as a holder or a pulse on a button, or as a level or delta for the axes. beforeFrame
 * latches all of this once per frame, so it has to run before game code reads the state. Calls
 * from outside are reported to an observer, and apply feeds such calls back through the same
 * methods.
 */
#include "platform/input/InputService.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"

#include <glm/common.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <optional>

namespace gf {
namespace {

// The holder name shared by hold and release, which keeps a scripted hold apart from a key holding
// the same button.
constexpr const char* kScript = "script";
constexpr const char* kBack = "Back";
constexpr float kTriggerThreshold = 0.5f;
constexpr const char* kWheel = "Mouse Wheel";
constexpr const char* kWheelUp = "Mouse Wheel Up";
constexpr const char* kWheelDown = "Mouse Wheel Down";

// Limits each component on its own, so a diagonal of (1, 1) stays as it is and is not shortened to
// unit length.
glm::vec2 clampUnit(glm::vec2 v) {
  return glm::clamp(v, glm::vec2(-1), glm::vec2(1));
}

}  // namespace

// Guard that a state-changing method opens first and keeps until it returns. Counting the nesting
// lets the observer hear just the outermost call; if the calls made inside were reported too,
// feeding the record back would perform them twice.
class InputService::Entry {
 public:
  template <class MakeCall>
  Entry(InputService& service, MakeCall&& make) : service_(service) {
    // A nested call belongs to one already admitted, so it skips the seal. The count goes up even
    // for a refused call, because the destructor always lowers it.
    if (service_.depth_++ > 0) return;  // part of an outer call
    // While sealed, outside calls are dropped without reaching the observer, and only those made
    // by apply get through.
    if (service_.sealed_ && !service_.applying_) {
      admitted_ = false;
      return;
    }
    // The call is built only when someone listens, which spares setBindings from dumping its JSON
    // for nothing.
    if (auto observer = service_.observer_.lock()) observer->inputCalled(make());
  }
  ~Entry() { --service_.depth_; }
  Entry(const Entry&) = delete;
  Entry& operator=(const Entry&) = delete;
  bool admitted() const { return admitted_; }

 private:
  InputService& service_;
  bool admitted_ = true;
};

namespace {
using K = InputCall::Kind;
InputCall named(K kind, const std::string& name, glm::vec2 value = glm::vec2(0), bool on = false) {
  InputCall c;
  c.kind = kind;
  c.name = name;
  c.value = value;
  c.on = on;
  return c;
}
InputCall pointer(K kind, int id, glm::vec2 position, bool touch) {
  InputCall c;
  c.kind = kind;
  c.id = id;
  c.value = position;
  c.on = touch;
  return c;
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
  // A frame can hold several physics steps or none, so inside a step the edge is matched by time.
  // With the clock at 1.00 and a step of 0.02, a press latched now is seen by the step at 1.02 and
  // not by the one at 1.04.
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
  const Entry entry(*this, [&] { return named(K::Press, name); });
  if (!entry.admitted()) return;
  // Pulses are counted, not flagged, so two presses before one frame remain two presses.
  ++button(name).pulses;
}

void InputService::hold(const std::string& name) {
  const Entry entry(*this, [&] { return named(K::Hold, name); });
  if (!entry.admitted()) return;
  holdButton(name, kScript, true);
}

void InputService::release(const std::string& name) {
  const Entry entry(*this, [&] { return named(K::Release, name); });
  if (!entry.admitted()) return;
  holdButton(name, kScript, false);
}

void InputService::holdFor(const std::string& name, const std::string& holder, bool down) {
  const Entry entry(*this, [&] {
    InputCall c = named(K::HoldFor, name, glm::vec2(0), down);
    c.holder = holder;
    return c;
  });
  if (!entry.admitted()) return;
  // Holders share one set with device input names and the script holder, so a caller needs a name
  // of its own or its release will end another's hold.
  holdButton(name, holder, down);
}

void InputService::setAxis(const std::string& name, float x, float y) {
  // A non-number from any caller would spread through the camera and the
  // bodies it turns; it reads as the stick at rest.
  if (!std::isfinite(x) || !std::isfinite(y)) x = y = 0;
  // Opened after the clean-up above, so the observer records the value that is really applied.
  const Entry entry(*this, [&] { return named(K::SetAxis, name, {x, y}); });
  if (!entry.admitted()) return;
  // Stays in force until the next setAxis; beforeFrame adds it to the device value.
  axes_[name].script = {x, y};
}

void InputService::pressBack() {
  press(kBack);
}

void InputService::holdButton(const std::string& name, const std::string& holder, bool down) {
  ButtonState& b = button(name);
  if (down) {
    // Only a new holder adds a pulse. The pulse outlives the holder, so a key tapped and let go
    // between two frames still gives one frame down.
    if (b.holders.insert(holder).second) ++b.pulses;
  } else {
    b.holders.erase(holder);
  }
}

// ---------------------------------------------------------------- devices

void InputService::deviceButton(const std::string& input, bool down) {
  const Entry entry(*this, [&] { return named(K::DeviceButton, input, glm::vec2(0), down); });
  if (!entry.admitted()) return;
  // Updates the held set and detects repeats in one step: insert fails for an input already down,
  // erase returns 0 for one already up. Key repeat therefore adds no presses.
  if (down ? !heldInputs_.insert(input).second : heldInputs_.erase(input) == 0) return;  // no change
  // The input itself is the holder, so with both Shift keys on "Run" the button stays held until
  // the second one is let go.
  for (const std::string& name : bindings_.buttonsFor(input)) holdButton(name, input, down);
  if (bindings_.isBack(input)) holdButton(kBack, input, down);
}

void InputService::deviceAnalog(const std::string& input, float value) {
  const Entry entry(*this, [&] { return named(K::DeviceAnalog, input, {value, 0}); });
  if (!entry.admitted()) return;
  analog_[input] = value;
  // Triggers bound to buttons act as buttons past half travel.
  const bool down = value > kTriggerThreshold;
  // Acts only on a crossing: going from 0.4 to 0.6 presses, 0.6 to 0.8 changes nothing, and
  // falling back to 0.5 releases. Negative stick values never press.
  if (down != heldInputs_.contains(input)) deviceButton(input, down);
}

void InputService::deviceDelta(const std::string& input, float delta) {
  const Entry entry(*this, [&] { return named(K::DeviceDelta, input, {delta, 0}); });
  if (!entry.admitted()) return;
  // Motion adds up until the next latch, so moves of 3 and 4 pixels give that frame 7.
  deltas_[input] += delta;
  // A wheel notch bound to a button is one press of it; the wheel's two
  // directions are inputs of their own too.
  if (delta == 0) return;
  // One call is one press, whatever the size of the delta.
  for (const std::string& name : bindings_.buttonsFor(input)) press(name);
  if (input == kWheel)
    for (const std::string& name : bindings_.buttonsFor(delta > 0 ? kWheelUp : kWheelDown)) press(name);
}

void InputService::pointerDown(int id, glm::vec2 position, bool touch) {
  const Entry entry(*this, [&] { return pointer(K::PointerDown, id, position, touch); });
  if (!entry.admitted()) return;
  auto claim = claim_.lock();
  // Ownership is settled once, at the down. Moves and the up follow the stored id, so a drag that
  // starts unclaimed stays so wherever it goes.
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
  const Entry entry(*this, [&] { return pointer(K::PointerMove, id, position, touch); });
  if (!entry.admitted()) return;
  const bool claimed = claimedPointers_.contains(id);
  pendingPointerEvents_.push_back({PointerEvent::Kind::Move, id, position, touch, claimed});
  if (!touch)
    mousePosition_ = position;
  else if (!claimed)
    touch_.fingerMove(id, position, screenSize_);
}

void InputService::pointerUp(int id, glm::vec2 position, bool touch) {
  const Entry entry(*this, [&] { return pointer(K::PointerUp, id, position, touch); });
  if (!entry.admitted()) return;
  // Erasing both answers the question and ends the claim, leaving the id free for the next touch.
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
  const Entry entry(*this, [] { return named(K::ReleaseAllDevices, {}); });
  if (!entry.admitted()) return;
  // Copied because deviceButton erases from heldInputs_ while the loop runs.
  const std::set<std::string> held = heldInputs_;
  for (const std::string& input : held) deviceButton(input, false);
  analog_.clear();
  deltas_.clear();
  touch_.clear();
  claimedPointers_.clear();
}

void InputService::setScreenSize(glm::vec2 size) {
  const Entry entry(*this, [&] { return named(K::ScreenSize, {}, size); });
  if (!entry.admitted()) return;
  screenSize_ = size;
}

void InputService::setBindings(InputBindings bindings) {
  // The lambda runs inside this constructor, before the bindings are moved from below.
  const Entry entry(*this, [&] { return named(K::Bindings, bindings.toJson().dump()); });
  if (!entry.admitted()) return;
  // Must come before the swap: releases are looked up through the bindings, and under the new ones
  // a held key might no longer lead to the button it is holding.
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
  // With sensitivity 2, invertY on and a source scale of 0.1, 10 pixels of "Mouse Y" become -2.
  return bindings_.lookSensitivity * (vertical && bindings_.invertY ? -1.f : 1.f);
}

glm::vec2 InputService::deviceAxisValue(const std::string& axis) const {
  auto it = bindings_.axes.find(axis);
  if (it == bindings_.axes.end()) return glm::vec2(0);
  glm::vec2 level(0), relative(0);
  auto sum = [&](const std::vector<AxisSource>& sources, int c) {
    for (const AxisSource& s : sources) {
      const float k = s.scale * lookScale(s.input);
      // Reads the latched deltas, so beforeFrame has to move them over before it computes any
      // axis.
      if (auto d = latchedDeltas_.find(s.input); d != latchedDeltas_.end()) relative[c] += d->second * k;
      // The analog value takes precedence over the held flag; otherwise a trigger at 0.8 would
      // count as 1.8.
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

bool InputService::apply(const InputCall& c) {
  // A bindings text is checked before anything is applied, so a call that
  // cannot be made changes nothing.
  std::optional<InputBindings> bindings;
  if (c.kind == K::Bindings) {
    std::string error;
    // With exceptions turned off, bad text gives a discarded value instead of throwing.
    const auto json = nlohmann::json::parse(c.name, nullptr, false);
    if (json.is_discarded() || !(bindings = InputBindings::fromJson(json, error))) return false;
  }
  // The earlier value is restored at the end, so an apply made within another does not end the
  // outer one's passage through the seal.
  const bool was = applying_;
  applying_ = true;
  switch (c.kind) {
    case K::Press:
      press(c.name);
      break;
    case K::Hold:
      hold(c.name);
      break;
    case K::Release:
      release(c.name);
      break;
    case K::HoldFor:
      holdFor(c.name, c.holder, c.on);
      break;
    case K::SetAxis:
      setAxis(c.name, c.value.x, c.value.y);
      break;
    case K::DeviceButton:
      deviceButton(c.name, c.on);
      break;
    case K::DeviceAnalog:
      deviceAnalog(c.name, c.value.x);
      break;
    case K::DeviceDelta:
      deviceDelta(c.name, c.value.x);
      break;
    case K::PointerDown:
      pointerDown(c.id, c.value, c.on);
      break;
    case K::PointerMove:
      pointerMove(c.id, c.value, c.on);
      break;
    case K::PointerUp:
      pointerUp(c.id, c.value, c.on);
      break;
    case K::ReleaseAllDevices:
      releaseAllDevices();
      break;
    case K::ScreenSize:
      setScreenSize(c.value);
      break;
    case K::Bindings:
      setBindings(std::move(*bindings));
      break;
  }
  applying_ = was;
  return true;
}

void InputService::beforeFrame() {
  // Told first, so the observer can assign the calls so far to this frame.
  if (auto observer = observer_.lock()) observer->inputLatching();
  for (auto& [name, b] : buttons_) {
    bool now = !b.holders.empty();
    if (now) {
      b.pulses = 0;  // the press is the hold
      b.heldByPulse = false;
    } else if (b.pulses > 0 && !(b.held && b.heldByPulse)) {
      // A press with nothing holding it: one frame down. Back-to-back presses
      // get an up frame in between, so each is its own press.
      now = true;
      // Two presses in one gap play out as down, up, down, up over four frames; the second waits
      // here while the first is shown and released.
      --b.pulses;
      b.heldByPulse = true;
    } else {
      // Clearing the flag on the up frame is what lets a waiting pulse through on the next one.
      b.heldByPulse = false;
    }
    // Both edges compare with last frame's held, so that field is overwritten only afterwards.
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
  // A moved-from map has unspecified contents, so it is emptied explicitly to start the next frame
  // from zero.
  deltas_.clear();
  // Indexing creates the entry for each bound axis so the next loop reaches it. Axes no longer
  // bound stay in the map and fall back to their script value.
  for (const auto& [name, binding] : bindings_.axes) axes_[name];
  for (auto& [name, a] : axes_) a.value = a.script + deviceAxisValue(name);
  // The loop above assigns each value afresh, so adding touch here does not build up over frames.
  axes_["Movement"].value += touch_.movement().value;
  // Touch look does not pass through lookScale, so sensitivity and inversion are applied here.
  axes_["Camera"].value +=
      touch_.camera().value * bindings_.lookSensitivity * glm::vec2(1, bindings_.invertY ? -1 : 1);

  framePointerEvents_ = std::move(pendingPointerEvents_);
  pendingPointerEvents_.clear();
}

}  // namespace gf
