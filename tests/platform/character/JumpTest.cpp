/*
 * Presses or holds the jump button on a walker and follows its height, vertical speed and jump
 * flags. A press is first a request and turns into a jump in a later physics step, so the tests
 * count single frames around it.
 */
#include "CharacterFixture.h"

#include <algorithm>

namespace character_test {
namespace {

class Jump : public CharacterFixture {};

// Highest point of the body's feet over the given frames.
float peak(Stage& s, gf::GameObject& p, int n) {
  float top = p.transform().position().y;
  for (int i = 0; i < n; ++i) {
    s.frames(1);
    top = std::max(top, p.transform().position().y);
  }
  return top;
}

TEST_F(Jump, AGroundedJumpRisesAboutAMetreAndLands) {
  ground();
  auto& p = walker();
  // Gives the body time to settle, as only a grounded walker may jump.
  frames(10);
  auto& c = controller(p);
  ASSERT_TRUE(c.m_IsGrounded);
  const float start = p.transform().position().y;
  input.press("Jump");
  frames(1);
  EXPECT_TRUE(c.jumpRequested()) << "requested in the frame the button went down";
  frames(1);
  EXPECT_FALSE(c.jumpRequested()) << "cleared by the physics step that took it";
  EXPECT_TRUE(c.m_Jumping);
  const float top = peak(*this, p, 50) - start;
  EXPECT_GT(top, 1.0f);
  EXPECT_LT(top, 1.4f);
  seconds(1);
  EXPECT_TRUE(c.m_IsGrounded);
  EXPECT_FALSE(c.m_Jumping) << "the jump ends on landing";
  EXPECT_NEAR(p.transform().position().y, start, 0.02f);
}

TEST_F(Jump, NoJumpInTheAirOrWhenTheOwnerForbidsIt) {
  struct Case {
    const char* what;
    float height;  // where the walker starts
    bool allowed;  // canJump
  };
  for (const Case& c : {Case{"falling", 20, true}, Case{"grounded but forbidden", 0, false}}) {
    SCOPED_TRACE(c.what);
    // A new stage per case, so no input or motion carries over to the next.
    Stage s;
    s.ground();
    auto& p = s.walker({0, c.height, 0});
    controller(p).canJump = [&c] { return c.allowed; };
    s.frames(10);
    // Measured just before the press. Gravity can only lower it for the falling walker, and from
    // 20 up it is still in the air two frames later, so a higher value would mean a jump.
    const float vy = body(p).velocity.y;
    s.input.press("Jump");
    s.frames(2);
    EXPECT_FALSE(controller(p).m_Jumping);
    EXPECT_LE(body(p).velocity.y, vy + 1e-3f) << "no upward push";
  }
}

TEST_F(Jump, AHeldButtonJumpsOncePerPress) {
  ground();
  auto& p = walker();
  frames(10);
  input.hold("Jump");
  // Long enough to jump and land again; the height is then compared a second later, with the
  // button still down.
  seconds(3);
  EXPECT_TRUE(controller(p).m_IsGrounded);
  const float y = p.transform().position().y;
  seconds(1);
  EXPECT_NEAR(p.transform().position().y, y, 1e-3f) << "still holding, no second jump";
}

}  // namespace
}  // namespace character_test
