/*
 * Walks and runs the character over box ramps of known angle to check which slopes it can climb
 * and whether its feet stay on the ground where the slope changes. Each case builds its own Stage
 * with flat ground, a ramp and a plateau, lets the walker settle, then holds the stick forward.
 * The climbing test looks at the end position alone, while the running test samples each step
 * through walkFor.
 */
#include "CharacterFixture.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace character_test {
namespace {

class Slopes : public CharacterFixture {};

// A ramp rising towards +Z from the ground at z = 2, `length` long, and a
// plateau beyond its top. Returns the top edge.
glm::vec3 ramp(Stage& s, float degrees, float length) {
  const float a = glm::radians(degrees);
  const float thick = 1;
  // Normal of the sloping face; with the direction along the slope it gives the box centre without
  // going through the rotation.
  const glm::vec3 up{0, std::cos(a), -std::sin(a)};
  const glm::vec3 along{0, std::sin(a), std::cos(a)};
  const glm::vec3 foot{0, 0, 2};
  auto& r = s.world.createObject("Ramp");
  // Half the length up the slope and half the thickness below it, so the upper face, not the box
  // centre, starts at the foot.
  r.transform().setPosition(foot + along * (length / 2) - up * (thick / 2));
  r.transform().setRotation(glm::angleAxis(-a, glm::vec3(1, 0, 0)));
  r.addComponent<gf::BoxCollider>()->size = {10, thick, length};
  const glm::vec3 top = foot + along * length;
  // Flush with the ramp's top edge. For 30 degrees and length 6 that edge is at y = 3, z = 7.2,
  // and the plateau runs 40 m on from there.
  s.ground({0, top.y - 0.5f, top.z + 20}, {10, 1, 40});
  return top;
}

struct Trip {
  int airborneSteps = 0;
  // Lower than any height reached here, so the first sample replaces it.
  float highest = -1e9f;
};

Trip walkFor(Stage& s, gf::GameObject& p, int steps) {
  Trip r;
  for (int i = 0; i < steps; ++i) {
    s.frames(1);
    if (!Stage::controller(p).m_IsGrounded) ++r.airborneSteps;
    r.highest = std::max(r.highest, p.transform().position().y);
  }
  return r;
}

TEST_F(Slopes, GentleRampsAreClimbedAndSteepOnesAreNot) {
  struct Case {
    float degrees;
    bool climbs;
  };
  for (const Case& c : {Case{15, true}, Case{30, true}, Case{55, false}}) {
    SCOPED_TRACE(c.degrees);
    Stage s;
    s.ground();
    const glm::vec3 top = ramp(s, c.degrees, 5);
    auto& p = s.walker();
    s.frames(10);
    s.input.setAxis("Movement", 0, 1);
    s.seconds(6);
    if (c.climbs) {
      EXPECT_NEAR(p.transform().position().y, top.y, 0.05f);
      EXPECT_GT(p.transform().position().z, top.z + 2);
    } else {
      // The 55 degree ramp tops out at about 4.1 m, so staying under 0.5 m means the walker got no
      // real way up.
      EXPECT_LT(p.transform().position().y, 0.5f);
    }
  }
}

TEST_F(Slopes, RunningOverACrestOrDownARampKeepsTheFeetOnTheGround) {
  struct Case {
    const char* what;
    bool downhill;
  };
  for (const Case& c : {Case{"over the crest", false}, Case{"down the ramp", true}}) {
    SCOPED_TRACE(c.what);
    Stage s;
    s.ground();
    const glm::vec3 top = ramp(s, 30, 6);
    // Downhill starts 4 m in on the plateau and faces -Z, so stick forward leads back over the
    // edge and down.
    auto& p = c.downhill ? s.walker(top + glm::vec3(0, 0, 4), 180) : s.walker();
    s.frames(10);
    s.input.setAxis("Movement", 0, 1);
    s.input.hold("Run");
    const Trip r = walkFor(s, p, 150);
    EXPECT_LE(r.airborneSteps, 3);
    // Going down, the start is already the highest point, so the margin is only a centimetre.
    EXPECT_LT(r.highest, top.y + (c.downhill ? 0.01f : 0.1f)) << "no hop over the top";
    EXPECT_NEAR(p.transform().position().y, c.downhill ? 0 : top.y, 0.05f);
  }
}

}  // namespace
}  // namespace character_test
