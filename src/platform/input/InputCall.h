#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <string>

namespace gf {

// One call that changed what the input service will latch: a device event, an
// injected press or axis, a pointer, the screen size, new bindings. Everything
// the game can be told by a player passes through one of these, which is what
// lets a run be recorded and fed back call for call.
struct InputCall {
  enum class Kind : uint8_t {
    Press = 1,
    Hold,
    Release,
    HoldFor,
    SetAxis,
    DeviceButton,
    DeviceAnalog,
    DeviceDelta,
    PointerDown,
    PointerMove,
    PointerUp,
    ReleaseAllDevices,
    ScreenSize,
    Bindings,
  };
  static constexpr uint8_t kLastKind = static_cast<uint8_t>(Kind::Bindings);

  Kind kind = Kind::Press;
  std::string name;    // virtual button, axis or device input; the bindings' file form for Bindings
  std::string holder;  // HoldFor
  glm::vec2 value{0};  // axis (x, y), analog value or delta (x), pointer position, screen size
  int id = 0;          // pointer
  bool on = false;     // down (HoldFor, DeviceButton), touch (pointers)

  friend bool operator==(const InputCall&, const InputCall&) = default;
};

// Told of every call from outside the service, in order, and of the moment the
// calls so far are latched into a frame.
class InputObserver {
 public:
  virtual ~InputObserver() = default;
  virtual void inputCalled(const InputCall& call) = 0;
  virtual void inputLatching() = 0;
};

}  // namespace gf
