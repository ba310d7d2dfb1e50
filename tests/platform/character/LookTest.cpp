/*
 * Drives the camera axes and checks how the turn is shared out: yaw goes to the body, pitch to the
 * camera child alone. A stick value is applied again in every frame it is left set, so the tests
 * zero it after the frames they want to count. Mouse motion is a single delta instead, and goes
 * through the player's bindings first.
 */
#include "CharacterFixture.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <vector>

namespace character_test {
namespace {

class Look : public CharacterFixture {};

TEST_F(Look, TheCameraStickTurnsTheBodyAndTiltsTheCamera) {
  ground();
  auto& p = walker();
  frames(2);
  input.setAxis("Camera", 22.5f, 0);  // times XSensitivity 2: 45 degrees a frame
  frames(2);
  input.setAxis("Camera", 0, 0);
  frames(1);
  EXPECT_NEAR(p.transform().eulerAngles().y, 90, 1e-3f);
  // At zero yaw the walker faces +Z, so a quarter turn to the right faces it along +X.
  EXPECT_NEAR(glm::dot(p.transform().forward(), glm::vec3(1, 0, 0)), 1, 1e-5f);
  EXPECT_NEAR(glm::dot(eyes(p).forward(), glm::vec3(1, 0, 0)), 1, 1e-5f) << "the camera turns with the body";
}

TEST_F(Look, TurningWhileWalkingBendsThePathWithoutStopping) {
  ground();
  auto& p = walker();
  input.setAxis("Movement", 0, 1);
  seconds(1);
  const glm::vec3 turnedAt = p.transform().position();
  input.setAxis("Camera", 45, 0);  // a quarter turn to the right in one frame
  frames(1);
  input.setAxis("Camera", 0, 0);
  seconds(1.5f);
  const glm::vec3 moved = p.transform().position() - turnedAt;
  EXPECT_GT(moved.x, 4) << "now walking to the right";
  EXPECT_LT(moved.z, 1.5f) << "only the old momentum carries on forward";
  // The root turns speedCur, a squared speed, into a plain one: above 3.5 means speedCur is above
  // 12.25.
  EXPECT_GT(std::sqrt(controller(p).speedCur), 3.5f);
}

TEST_F(Look, PitchIsClampedBothWays) {
  struct Case {
    const char* what;
    float stickY;
    float pitch;  // positive looks down
    float forwardY;
  };
  // The expected forward heights are the sine of 80 degrees, 0.9848, positive when looking up
  // although the pitch is then negative.
  const std::vector<Case> cases = {
      {"up", 10, -80, 0.9848f},
      {"down", -10, 80, -0.9848f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Stage s;
    s.ground();
    auto& p = s.walker();
    s.input.setAxis("Camera", 0, c.stickY);  // 20 degrees a frame
    // Twelve frames ask for 240 degrees, and the limit of 80 is reached after four, so the rest
    // push against the clamp.
    s.frames(12);
    EXPECT_FLOAT_EQ(controller(p).pitch(), c.pitch);
    EXPECT_NEAR(eyes(p).forward().y, c.forwardY, 1e-3f);
    EXPECT_NEAR(p.transform().forward().y, 0, 1e-6f) << "the body stays upright";
  }
}

TEST_F(Look, SensitivityScalesTheTurn) {
  ground();
  auto& p = walker();
  auto& c = controller(p);
  // The stick's 10 times 0.5 gives 5 degrees, to the right for yaw and upwards, so negative, for
  // pitch.
  c.mouseLook.XSensitivity = 0.5f;
  c.mouseLook.YSensitivity = 0.5f;
  input.setAxis("Camera", 10, 10);
  frames(1);
  input.setAxis("Camera", 0, 0);
  frames(1);
  EXPECT_NEAR(p.transform().eulerAngles().y, 5, 1e-3f);
  EXPECT_NEAR(c.pitch(), -5, 1e-4f);
}

TEST_F(Look, ThePlayersLookSettingsApplyOnceToTheMouse) {
  struct Case {
    float sensitivity;
    bool invertY;
    float pitch;  // after 10 pixels of upward mouse motion
  };
  // Ten pixels give 10 x 0.1 x 2 = 2 degrees up. Doubling the sensitivity must give 4; applied
  // twice over it would give 8.
  for (const Case& c : {Case{1, false, -2}, Case{2, false, -4}, Case{1, true, 2}}) {
    SCOPED_TRACE(testing::Message() << c.sensitivity << (c.invertY ? " inverted" : ""));
    Stage s;
    s.ground();
    auto& p = s.walker();
    gf::InputBindings bindings = gf::InputBindings::defaults();
    bindings.lookSensitivity = c.sensitivity;
    bindings.invertY = c.invertY;
    s.input.setBindings(bindings);
    s.input.deviceDelta("Mouse Y", 10);  // a tenth of a look unit a pixel, times YSensitivity 2
    // The second frame shows that the mouse motion is used up by the first and not added again.
    s.frames(2);
    EXPECT_NEAR(controller(p).pitch(), c.pitch, 1e-4f);
  }
}

}  // namespace
}  // namespace character_test
