/*
 * Translates one SDL event at a time into calls on the world's InputService, so the rest of the
 * game sees device names, pointer ids and bottom-left coordinates in place of SDL types. Control
 * enters through handle(), which picks a route by event type. The captured flag decides whether
 * mouse motion and the left button act as a pointer or as raw device input, and the finger map
 * gives touches small ids from 1 up. Resizes, capture changes, focus loss and unplugged pads also
 * pass through here, because each changes what later events mean.
 */
#include "platform/input/SdlInputDevice.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/input/InputService.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace gf {

// Open pads, keyed by the joystick instance id that a removal event carries. Each handle is owned
// here and closed once, on removal or in the destructor.
struct SdlInputDevice::Controllers {
  std::map<SDL_JoystickID, SDL_GameController*> open;
};

namespace {

// The names must match those the bindings use. A button outside the five known ones keeps its
// number, so button 6 becomes "Mouse 6" and can still be told apart.
std::string mouseButtonName(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT:
      return "Mouse Left";
    case SDL_BUTTON_RIGHT:
      return "Mouse Right";
    case SDL_BUTTON_MIDDLE:
      return "Mouse Middle";
    case SDL_BUTTON_X1:
      return "Mouse X1";
    case SDL_BUTTON_X2:
      return "Mouse X2";
    default:
      return "Mouse " + std::to_string(button);
  }
}

}  // namespace

// A failed controller start is only logged; keyboard, mouse and touch events are still handled.
SdlInputDevice::SdlInputDevice(World& world) : world_(world), controllers_(std::make_unique<Controllers>()) {
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
    Log::warningf("gamepads unavailable: {}", SDL_GetError());
}

// Pads are closed while the controller subsystem is still running, since their handles belong to
// it.
SdlInputDevice::~SdlInputDevice() {
  for (auto& [id, pad] : controllers_->open) SDL_GameControllerClose(pad);
  if (captured_) SDL_SetRelativeMouseMode(SDL_FALSE);
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlInputDevice::setWindowSize(glm::vec2 pixels) {
  window_ = pixels;
  if (auto* input = world_.service<InputService>()) input->setScreenSize(pixels);
}

void SdlInputDevice::setPointerCaptured(bool captured) {
  if (captured == captured_) return;
  // If capture is refused, captured_ stays false and the mouse goes on working as a free pointer.
  if (SDL_SetRelativeMouseMode(captured ? SDL_TRUE : SDL_FALSE) != 0 && captured) {
    Log::warningf("pointer capture unavailable: {}", SDL_GetError());
    return;
  }
  captured_ = captured;
  // A button pressed in one mode would be released through the other route: a left press sent as
  // pointerDown would end as a deviceButton release. Letting go of everything at the switch keeps
  // it from sticking.
  if (auto* input = world_.service<InputService>()) input->releaseAllDevices();
}

// Returns 0 for an unknown finger when `create` is false; 0 is the mouse's id, so callers must not
// pass it on as a touch. Ids keep counting up, so a finger that lifts and lands again gets a new
// one.
int SdlInputDevice::fingerId(std::int64_t sdlFinger, bool create) {
  auto it = fingers_.find(sdlFinger);
  if (it != fingers_.end()) return it->second;
  if (!create) return 0;
  const int id = nextFinger_++;
  fingers_[sdlFinger] = id;
  return id;
}

bool SdlInputDevice::handle(const SDL_Event& e) {
  InputService* input = world_.service<InputService>();
  if (!input) return false;
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (e.key.repeat) return true;  // a held key is one press
      input->deviceButton(SDL_GetKeyName(e.key.keysym.sym), e.type == SDL_KEYDOWN);
      return true;

    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return true;  // fingers arrive as finger events
      if (captured_) {
        input->deviceDelta("Mouse X", static_cast<float>(e.motion.xrel));
        // SDL counts y downwards, so the sign is turned to make upward motion positive.
        input->deviceDelta("Mouse Y", static_cast<float>(-e.motion.yrel));
      } else {
        input->pointerMove(0, toUi(float(e.motion.x), float(e.motion.y)), false);
      }
      return true;

    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) return true;
      const bool down = e.type == SDL_MOUSEBUTTONDOWN;
      // A free left click goes in as a pointer event so that the UI can claim it first. Other
      // buttons, and the left one under capture, skip the UI.
      if (e.button.button == SDL_BUTTON_LEFT && !captured_) {
        const glm::vec2 p = toUi(float(e.button.x), float(e.button.y));
        down ? input->pointerDown(0, p, false) : input->pointerUp(0, p, false);
      } else {
        input->deviceButton(mouseButtonName(e.button.button), down);
      }
      return true;
    }

    case SDL_MOUSEWHEEL: {
      float y = e.wheel.preciseY;
      // Systems with reversed scrolling report the opposite sign; undoing it gives the bindings
      // one direction everywhere.
      if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) y = -y;
      input->deviceDelta("Mouse Wheel", y);
      return true;
    }

    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Touch positions arrive as fractions of the window, not points, so they scale by window_
      // directly. In a 1280 by 720 window, (0.25, 0.25) becomes (320, 540).
      const glm::vec2 p{e.tfinger.x * window_.x, (1.f - e.tfinger.y) * window_.y};
      const int id = fingerId(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
      // The finger's press was never seen or was forgotten on focus loss, so its motion and lift
      // are swallowed.
      if (id == 0) return true;
      if (e.type == SDL_FINGERDOWN)
        input->pointerDown(id, p, true);
      else if (e.type == SDL_FINGERMOTION)
        input->pointerMove(id, p, true);
      else {
        input->pointerUp(id, p, true);
        fingers_.erase(e.tfinger.fingerId);
      }
      return true;
    }

    case SDL_CONTROLLERDEVICEADDED:
      if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which)) {
        // `which` is a device index in this event but an instance id in the removal event, so the
        // instance id is looked up for the key.
        controllers_->open[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
        Log::infof("gamepad connected: {}",
                   SDL_GameControllerName(pad) ? SDL_GameControllerName(pad) : "unnamed");
      }
      return true;

    case SDL_CONTROLLERDEVICEREMOVED: {
      auto it = controllers_->open.find(e.cdevice.which);
      if (it != controllers_->open.end()) {
        SDL_GameControllerClose(it->second);
        controllers_->open.erase(it);
        input->releaseAllDevices();  // nothing stays pressed on a pad that left
      }
      return true;
    }

    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (const char* name = SDL_GameControllerGetStringForButton(SDL_GameControllerButton(e.cbutton.button)))
        input->deviceButton(std::string("Gamepad ") + name, e.type == SDL_CONTROLLERBUTTONDOWN);
      return true;

    case SDL_CONTROLLERAXISMOTION: {
      const auto axis = SDL_GameControllerAxis(e.caxis.axis);
      const char* name = SDL_GameControllerGetStringForAxis(axis);
      if (!name) return true;
      // The raw range is -32768 to 32767, so the lowest value would land just below -1 without the
      // clamp.
      float v = std::clamp(e.caxis.value / 32767.f, -1.f, 1.f);
      const bool trigger =
          axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
      // Values beyond the dead zone are not rescaled: at 0.15, a raw 4000 (0.12) reads 0 while
      // 6000 (0.18) passes as it is. Triggers are exempt, so a light pull still counts.
      if (!trigger && std::fabs(v) < stickDeadZone) v = 0;
      input->deviceAnalog(std::string("Gamepad ") + name, v);
      return true;
    }

    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        input->releaseAllDevices();
        // Fingers still on the glass are ignored from here until they touch down again.
        fingers_.clear();
      } else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        setWindowSize({float(e.window.data1), float(e.window.data2)});
      }
      return false;  // the window's owner wants these too

    default:
      return false;
  }
}

}  // namespace gf
