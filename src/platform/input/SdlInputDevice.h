#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <map>
#include <memory>

union SDL_Event;  // SDL stays inside the .cpp

namespace gf {

class World;

// Turns SDL's keyboard, mouse, touch and game controller events into the
// InputService's device feed (see InputBindings for the input names). The
// window's owner passes every event it polls to handle(); the device finds
// the world's InputService on each call, so it never outlives it by accident.
//
// Screen positions are flipped to the UI's convention (origin bottom-left,
// y up). With the pointer captured (relative mode, for mouse look) motion
// feeds "Mouse X"/"Mouse Y" and clicks go straight to the bindings; with a
// free pointer the mouse is a UI pointer and does not look around.
class SdlInputDevice {
 public:
  explicit SdlInputDevice(World& world);
  ~SdlInputDevice();
  SdlInputDevice(const SdlInputDevice&) = delete;
  SdlInputDevice& operator=(const SdlInputDevice&) = delete;

  // True when the event was input (consumed here).
  bool handle(const SDL_Event& event);

  // Also tells the input service (touch sticks are sized by the screen).
  void setWindowSize(glm::vec2 pixels);
  // Window points to drawable pixels on high-density screens (mouse
  // positions arrive in points; the UI lays out in pixels).
  void setPixelsPerPoint(float scale) { pixelsPerPoint_ = scale > 0 ? scale : 1.f; }
  // Captures the pointer for mouse look (SDL relative mouse mode).
  void setPointerCaptured(bool captured);
  bool pointerCaptured() const { return captured_; }

  // Sticks report nothing within this deflection (worn sticks drift).
  float stickDeadZone = 0.15f;

 private:
  int fingerId(std::int64_t sdlFinger, bool create);
  glm::vec2 toUi(float x, float y) const { return {x * pixelsPerPoint_, window_.y - y * pixelsPerPoint_}; }

  World& world_;
  glm::vec2 window_{1280, 720};
  float pixelsPerPoint_ = 1;
  bool captured_ = false;
  std::map<std::int64_t, int> fingers_;
  int nextFinger_ = 1;
  struct Controllers;
  std::unique_ptr<Controllers> controllers_;
};

}  // namespace gf
