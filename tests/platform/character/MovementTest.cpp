/*
 * Drives a first-person walker with scripted input and checks its position, velocity, drag and
 * sleep state after simulated time. Tests with a table of cases build a new Stage for each case,
 * so no body, input or contact carries over; the others use the ground, walker and input of the
 * fixture itself. The usual order is ground, walker, some frames to settle, input, time, then
 * measurement. The last two tests leave motion aside and cover the log messages for missing parts
 * and the reflected field names.
 */
#include "CharacterFixture.h"

#include "platform/core/Log.h"
#include "platform/core/Reflect.h"

#include <cmath>
#include <string>
#include <vector>

namespace character_test {
namespace {

class Movement : public CharacterFixture {};

TEST_F(Movement, WalkingGoesAlongTheCameraOnTheGroundPlane) {
  struct Case {
    const char* what;
    float yaw;        // body, degrees
    float pitch;      // camera, degrees (positive looks down)
    glm::vec2 stick;  // "Movement"
    // Must have length 1, because the test projects the distance moved onto it.
    glm::vec3 expected;
  };
  const std::vector<Case> cases = {
      {"forward", 0, 0, {0, 1}, {0, 0, 1}},
      {"back", 0, 0, {0, -1}, {0, 0, -1}},
      {"strafe right", 0, 0, {1, 0}, {1, 0, 0}},
      {"forward after turning right", 90, 0, {0, 1}, {1, 0, 0}},
      {"forward looking down stays on the ground", 0, 60, {0, 1}, {0, 0, 1}},
      {"diagonal is no faster than straight", 0, 0, {1, 1}, glm::normalize(glm::vec3(1, 0, 1))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Stage s;
    s.ground();
    auto& p = s.walker({0, 0, 0}, c.yaw);
    // Pitch goes on the camera and yaw on the body, so the 60 degree case shows that looking down
    // neither slows the walk nor pushes it into the ground.
    eyes(p).setLocalEulerAngles({c.pitch, 0, 0});
    s.frames(10);  // settle
    const glm::vec3 from = p.transform().position();
    s.input.setAxis("Movement", c.stick.x, c.stick.y);
    s.seconds(2);
    const glm::vec3 moved = p.transform().position() - from;
    // Distance covered in the wanted direction. Bounds of 5 and 10 over two seconds allow an
    // average of 2.5 to 5 metres per second, start-up included; what is left after removing this
    // part is sideways drift.
    const float along = glm::dot(moved, c.expected);
    EXPECT_GT(along, 5.f) << "two seconds at walking pace";
    EXPECT_LT(along, 10.f);
    EXPECT_LT(glm::length(moved - c.expected * along), 0.1f) << "no drift sideways";
    EXPECT_NEAR(moved.y, 0, 0.05f) << "stays on the ground";
    EXPECT_TRUE(controller(p).m_IsGrounded);
  }
}

TEST_F(Movement, SteadySpeedIsNearTheWalkingOrRunningSpeed) {
  struct Case {
    bool run;
    float low, high;  // metres per second
  };
  for (const Case& c : {Case{false, 3.5f, 5.f}, Case{true, 6.f, 8.f}}) {
    SCOPED_TRACE(c.run ? "running" : "walking");
    Stage s;
    // The top lies at y = 0 and reaches 100 m ahead, far more than three seconds at 8 m/s (24 m)
    // can use up.
    s.ground({0, -0.5f, 0}, {200, 1, 200});
    auto& p = s.walker();
    s.input.setAxis("Movement", 0, 1);
    if (c.run) s.input.hold("Run");
    s.seconds(2);
    // The first two seconds are for speeding up. The distance over the following single second
    // then equals the speed in metres per second.
    const float z = p.transform().position().z;
    s.seconds(1);
    const float speed = p.transform().position().z - z;
    EXPECT_GT(speed, c.low);
    EXPECT_LT(speed, c.high);
    EXPECT_EQ(controller(p).running(), c.run);
    EXPECT_NEAR(std::sqrt(controller(p).speedCur), speed, 0.5f) << "speedCur is the squared speed";
  }
}

TEST_F(Movement, AGroundedIdleBodyBelowOneMetrePerSecondIsPutToRest) {
  struct Case {
    const char* what;
    glm::vec3 velocity;
    glm::vec2 stick;
    bool rests;
  };
  const std::vector<Case> cases = {
      {"slow and idle", {0.6f, 0, 0}, {0, 0}, true},
      {"fast and idle: only drag", {3, 0, 0}, {0, 0}, false},
      {"slow with input", {0.6f, 0, 0}, {0, 1}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Stage s;
    s.ground();
    auto& p = s.walker();
    s.frames(10);
    s.input.setAxis("Movement", c.stick.x, c.stick.y);
    body(p).velocity = c.velocity;
    body(p).wakeUp();
    // Exactly one step: with more, drag could slow the 3 m/s body further and blur the line
    // between braking and being put to rest.
    s.frames(1);  // input latches, then the step sees the given speed
    EXPECT_EQ(body(p).isSleeping(), c.rests);
    EXPECT_EQ(glm::length(body(p).velocity) == 0, c.rests);
    EXPECT_FLOAT_EQ(body(p).drag, 5);
  }
}

TEST_F(Movement, LettingGoStopsTheWalkerWithinAFewSteps) {
  ground();
  auto& p = walker();
  input.setAxis("Movement", 0, 1);
  seconds(1);
  input.setAxis("Movement", 0, 0);
  // Half a second is the time allowed for stopping; the full second after it may add no more than
  // a millimetre.
  seconds(0.5f);
  const glm::vec3 stopped = p.transform().position();
  seconds(1);
  EXPECT_LT(glm::length(p.transform().position() - stopped), 1e-3f);
  EXPECT_TRUE(body(p).isSleeping());
}

TEST_F(Movement, AirborneTheBodyHasNoDragAndNoPushWithoutAirControl) {
  for (bool air : {false, true}) {
    SCOPED_TRACE(air ? "air control" : "no air control");
    Stage s;
    auto& p = s.walker({0, 50, 0});
    controller(p).airControl = air;
    s.input.setAxis("Movement", 0, 1);
    // The walker starts 50 m up with no ground in the stage, so it is still falling when checked
    // and a forward speed can only come from air control.
    s.frames(20);
    EXPECT_FALSE(controller(p).m_IsGrounded);
    EXPECT_FLOAT_EQ(body(p).drag, 0);
    EXPECT_EQ(body(p).velocity.z > 1, air);
  }
}

TEST_F(Movement, WalkingOffALedgeDoesNotLaunchTheBodyAndItLandsBelow) {
  // The upper slab ends at z = 2 with its top at y = 0; the lower slab's top is at -1.5 + 0.5 =
  // -1, the height expected at the end.
  ground({0, -0.5f, 0}, {4, 1, 4});
  ground({0, -1.5f, 0}, {60, 1, 60});  // one metre lower
  auto& p = walker();
  input.setAxis("Movement", 0, 1);
  bool rose = false;
  for (int i = 0; i < 150; ++i) {
    frames(1);
    // Looked at after each frame, since a short hop would be over by the final check.
    rose = rose || body(p).velocity.y > 0.5f;
  }
  EXPECT_FALSE(rose);
  EXPECT_NEAR(p.transform().position().y, -1, 0.05f);
  EXPECT_TRUE(controller(p).m_IsGrounded);
}

TEST_F(Movement, MissingPartsAreReportedAndNothingMoves) {
  ground();
  auto& lone = world.createObject("Lone");
  lone.addComponent<gf::FirstPersonController>();
  // Cleared after the component is added, so the counts cover only the three frames. A count of 1
  // means a message is not repeated each frame.
  gf::Log::clear();
  input.setAxis("Movement", 0, 1);
  frames(3);
  EXPECT_EQ(gf::Log::count("FirstPersonController on 'Lone' has no capsule collider"), 1);
  EXPECT_EQ(gf::Log::count("FirstPersonController on 'Lone' has no camera"), 1);
  EXPECT_EQ(gf::Log::count("FirstPersonController on 'Lone' has no rigid body to move"), 1);
  EXPECT_EQ(lone.transform().position(), glm::vec3(0));
}

TEST_F(Movement, ScriptsReachTheFieldsOtherPartsRelyOn) {
  const gf::TypeInfo* t = gf::TypeRegistry::find("FirstPersonController");
  ASSERT_NE(t, nullptr);
  for (const char* name : {"speedCur", "m_Jumping", "m_IsGrounded", "m_Capsule", "mouseLook"})
    EXPECT_NE(t->findField(name), nullptr) << name;
  const gf::FieldInfo* look = t->findField("mouseLook");
  ASSERT_NE(look->type->fields(), nullptr);
  std::vector<std::string> names;
  for (const auto& f : *look->type->fields()) names.push_back(f.name);
  // Compares the whole list, so adding, renaming or reordering a field of mouseLook fails here.
  EXPECT_EQ(names, (std::vector<std::string>{"XSensitivity", "YSensitivity", "pitchLimit"}));
  const gf::MouseLook defaults;
  EXPECT_FLOAT_EQ(defaults.XSensitivity, 2);
  EXPECT_FLOAT_EQ(defaults.YSensitivity, 2);
}

}  // namespace
}  // namespace character_test
