/*
 * Feeds hand-built SDL events to an SdlInputDevice and reads the outcome back through the
 * InputService of the same World. Events go to handle() first, then frame() steps the world once,
 * and the named buttons, axes and sticks are checked after that step. Events handled before the
 * same step are therefore judged together. The window size is fixed at 1000 by 500 so that pixel
 * results can be worked out by hand.
 */
#include "platform/core/World.h"
#include "platform/input/InputService.h"
#include "platform/input/SdlInputDevice.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace gf {
namespace {

class SdlInputDeviceTest : public ::testing::Test {
 protected:
  // Members are built in this order and destroyed in reverse, so the service is registered before
  // the device is made and the world outlives the device.
  World world;
  InputService& input = world.addService<InputService>();
  SdlInputDevice device{world};

  SdlInputDeviceTest() { device.setWindowSize({1000, 500}); }
  void frame() { world.step(1.f / 60.f); }

  static SDL_Event key(SDL_Keycode k, bool down, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = k;
    e.key.repeat = repeat;
    return e;
  }
};

TEST_F(SdlInputDeviceTest, KeysArriveByTheirSdlNames) {
  device.handle(key(SDLK_w, true));
  device.handle(key(SDLK_LSHIFT, true));
  device.handle(key(SDLK_3, true));
  frame();
  EXPECT_FLOAT_EQ(input.joystick("Movement").y, 1);
  EXPECT_TRUE(input.getButtonDown("Run"));
  EXPECT_TRUE(input.getButtonDown("2"));  // key 3 is the third weapon, slot 2
  // Auto-repeat is not a new press.
  device.handle(key(SDLK_w, true, true));
  // The repeat and the release fall in one frame; the release must win, so the stick returns to 0.
  device.handle(key(SDLK_w, false));
  frame();
  EXPECT_FLOAT_EQ(input.joystick("Movement").y, 0);
  device.handle(key(SDLK_ESCAPE, true));
  frame();
  EXPECT_TRUE(input.backPressed());
}

TEST_F(SdlInputDeviceTest, FreePointerClicksAreUiPointersWithYUp) {
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 100;
  e.button.y = 100;
  device.handle(e);
  frame();
  ASSERT_EQ(input.pointerEvents().size(), 1u);
  // SDL counts y down from the top of the window, the service up from the bottom: 500 - 100 = 400.
  EXPECT_EQ(input.pointerEvents()[0].position, glm::vec2(100, 400));
  EXPECT_TRUE(input.getButtonDown("Fire"));  // nothing of the UI is there
}

TEST_F(SdlInputDeviceTest, FingersUseNormalisedCoordinates) {
  SDL_Event e{};
  e.type = SDL_FINGERDOWN;
  e.tfinger.fingerId = 77;
  e.tfinger.x = 0.1f;
  e.tfinger.y = 0.5f;
  device.handle(e);
  e.type = SDL_FINGERMOTION;
  e.tfinger.x = 0.13f;  // 30 px right; the stick radius is 60 px
  device.handle(e);
  frame();
  // The finger moved 0.03 * 1000 = 30 px from where it landed, and 30 / 60 gives half deflection.
  EXPECT_NEAR(input.joystick("Movement").x, 0.5f, 1e-4);
  e.type = SDL_FINGERUP;
  device.handle(e);
  frame();
  EXPECT_EQ(input.joystick("Movement"), glm::vec2(0));
}

TEST_F(SdlInputDeviceTest, GamepadSticksHaveADeadZoneAndYUp) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERAXISMOTION;
  e.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
  e.caxis.value = -32767;  // pushed forward
  device.handle(e);
  e.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
  // 3000 of 32767 is about 0.09 of full travel, which must read as exactly 0.
  e.caxis.value = 3000;  // drift
  device.handle(e);
  frame();
  EXPECT_FLOAT_EQ(input.joystick("Movement").y, 1);
  EXPECT_FLOAT_EQ(input.joystick("Movement").x, 0);
  SDL_Event b{};
  b.type = SDL_CONTROLLERBUTTONDOWN;
  b.cbutton.button = SDL_CONTROLLER_BUTTON_A;
  device.handle(b);
  frame();
  EXPECT_TRUE(input.getButtonDown("Jump"));
}

TEST_F(SdlInputDeviceTest, WheelStepsTheScopeZoomByItsDirection) {
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.preciseY = 1;
  e.wheel.y = 1;
  device.handle(e);
  frame();
  EXPECT_TRUE(input.getButtonDown("ZoomUp"));
  EXPECT_FALSE(input.getButton("ZoomDown"));
  EXPECT_FALSE(input.getButton("SwitchWeapon"));
  // One notch is worth 0.1 on the axis, with the sign of the wheel's direction.
  EXPECT_FLOAT_EQ(input.getAxis("Mouse ScrollWheel"), 0.1f);
  e.wheel.preciseY = -1;
  e.wheel.y = -1;
  device.handle(e);
  frame();
  EXPECT_TRUE(input.getButtonDown("ZoomDown"));
  EXPECT_FLOAT_EQ(input.getAxis("Mouse ScrollWheel"), -0.1f);
}

}  // namespace
}  // namespace gf
