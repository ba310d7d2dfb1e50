#pragma once

#include "platform/core/Service.h"
#include "platform/input/InputBindings.h"
#include "platform/input/InputCall.h"
#include "platform/input/TouchJoysticks.h"

#include <glm/vec2.hpp>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace gf {

// A pointer (mouse or finger) event, in screen pixels with the origin at the
// bottom-left corner and y up (the UI's coordinates).
struct PointerEvent {
  enum class Kind { Down, Move, Up };
  Kind kind = Kind::Down;
  int id = 0;  // 0 is the mouse; touches count from 1
  glm::vec2 position{0};
  bool touch = false;
  bool claimedByUi = false;  // the UI took it when it went down
};

// Virtual buttons, axes and joysticks by name, read by the game; fed by the
// devices (through the bindings) and by the scenario runner.
//
// Everything the devices and the runner do between two frames takes effect
// when the next frame starts (beforeFrame): a button that went down is "down"
// for exactly that frame, held from then on, and "up" for the one frame after
// it is released. A button pressed and released before a frame starts is still
// seen held for one frame, so quick taps are never lost.
//
// Read during a physics step, "down" and "up" belong to the first physics
// step after the frame they happened in (whichever frame that step falls
// in): frames and steps do not pair up one to one, so a per-frame edge would
// be seen twice in a frame with two steps and never in a frame with none.
class InputService : public Service {
 public:
  explicit InputService(World& world, InputBindings bindings = InputBindings::defaults());
  ~InputService() override;

  // ---- what the game reads (this frame's latched state)
  bool getButton(const std::string& name) const;
  bool getButtonDown(const std::string& name) const;
  bool getButtonUp(const std::string& name) const;
  // A plain axis ("Horizontal", "Mouse X", "Mouse ScrollWheel"), or the x of a joystick.
  float getAxis(const std::string& name) const;
  // Both axes of a joystick ("Movement", "Camera").
  glm::vec2 joystick(const std::string& name) const;
  // The device back key (Escape, the phone's back button) went down this
  // frame. It is also the virtual button "Back", so press("Back") works.
  bool backPressed() const { return backDown_; }

  // ---- injection (scenario runner, on-screen controls)
  // Down for one frame, up the next.
  void press(const std::string& name);
  void hold(const std::string& name);
  void release(const std::string& name);
  // Holds or lets go of a virtual button on behalf of `holder` (an on-screen
  // control, a finger): the button stays held while any holder holds it.
  void holdFor(const std::string& name, const std::string& holder, bool down);
  // A joystick gets both axes; a plain axis takes x. Stays until set again.
  void setAxis(const std::string& name, float x, float y);
  // The back key, once (press("Back")).
  void pressBack();

  // ---- device feed (SdlInputDevice; also usable by tests)
  // A key, mouse button or gamepad button by its device name (see InputBindings).
  void deviceButton(const std::string& input, bool down);
  // An analog input's current value ("Gamepad leftx" in -1..1, triggers 0..1).
  void deviceAnalog(const std::string& input, float value);
  // Relative input accumulated until the next frame ("Mouse X" pixels, "Mouse Wheel" notches).
  void deviceDelta(const std::string& input, float delta);
  // Pointers. The mouse (id 0) also presses "Mouse Left" etc. through
  // deviceButton unless the UI claims the press; fingers not claimed by the UI
  // drive the on-screen joysticks.
  void pointerDown(int id, glm::vec2 position, bool touch);
  void pointerMove(int id, glm::vec2 position, bool touch);
  void pointerUp(int id, glm::vec2 position, bool touch);
  // Forgets every held device input (the window lost focus).
  void releaseAllDevices();

  // The UI installs this: true when a pointer going down at the position lands
  // on a UI element, which then owns that pointer until it goes up. Held
  // weakly, so whichever service goes first, nothing dangles.
  using PointerClaim = std::function<bool(glm::vec2)>;
  void setPointerClaim(std::weak_ptr<const PointerClaim> claim) { claim_ = std::move(claim); }
  // This frame's pointer events, in arrival order.
  const std::vector<PointerEvent>& pointerEvents() const { return framePointerEvents_; }
  // Where the mouse is (screen pixels, y up).
  glm::vec2 mousePosition() const { return mousePosition_; }

  void setScreenSize(glm::vec2 size);
  glm::vec2 screenSize() const { return screenSize_; }

  const InputBindings& bindings() const { return bindings_; }
  void setBindings(InputBindings bindings);
  // Loads input.json from the profile directory (see InputBindings::loadOrDefaults).
  void loadBindings(const std::filesystem::path& profileDir);

  const TouchJoysticks& touchJoysticks() const { return touch_; }

  // ---- recording and playback
  // Hears every call from outside the service, in order (what the service
  // does to itself on the way, such as a wheel notch pressing a button, is
  // part of the outer call). Held weakly, so nothing dangles.
  void setObserver(std::weak_ptr<InputObserver> observer) { observer_ = std::move(observer); }
  // While sealed, calls from outside change nothing and only apply() does: a
  // replay feeds every call the recorded run made, the game's own on-screen
  // controls included, so the calls the game makes again would count twice.
  void setSealed(bool sealed) { sealed_ = sealed; }
  bool sealed() const { return sealed_; }
  // Makes the call as its caller once did. False when it cannot be made
  // (bindings that no longer parse).
  bool apply(const InputCall& call);

  void beforeFrame() override;

 private:
  struct ButtonState {
    std::set<std::string> holders;                // device inputs and "script" holding it now
    int pulses = 0;                               // presses not yet seen by a frame
    bool heldByPulse = false;                     // held this frame only because of a press
    bool held = false, down = false, up = false;  // latched
    // The physics step (by its fixed time) that sees the last down and up edges.
    double downStep = -1, upStep = -1;
  };
  struct AxisState {
    glm::vec2 script{0};
    glm::vec2 value{0};  // latched
  };

  // Marks a public entry: the outermost call is told to the observer and,
  // while sealed, refused unless it comes through apply().
  class Entry;

  ButtonState& button(const std::string& name) { return buttons_[name]; }
  void holdButton(const std::string& name, const std::string& holder, bool down);
  glm::vec2 deviceAxisValue(const std::string& axis) const;
  float lookScale(const std::string& input) const;
  bool isLookInput(const std::string& input) const;

  InputBindings bindings_;
  std::map<std::string, ButtonState> buttons_;
  std::map<std::string, AxisState> axes_;
  std::set<std::string> heldInputs_;            // digital device inputs down now
  std::map<std::string, float> analog_;         // analog device inputs now
  std::map<std::string, float> deltas_;         // relative device inputs since the last frame
  std::map<std::string, float> latchedDeltas_;  // ... of this frame
  bool backDown_ = false;

  std::weak_ptr<const PointerClaim> claim_;
  std::set<int> claimedPointers_;
  std::vector<PointerEvent> pendingPointerEvents_;
  std::vector<PointerEvent> framePointerEvents_;
  glm::vec2 mousePosition_{0};
  glm::vec2 screenSize_{1280, 720};
  TouchJoysticks touch_;

  std::weak_ptr<InputObserver> observer_;
  bool sealed_ = false;
  bool applying_ = false;
  int depth_ = 0;  // public entries in progress
};

}  // namespace gf
