/*
 * Checks the body side of the player: step and jump sounds, crouching, sniper zoom, crosshair, the
 * camera's fall at death and the sway of the gun. Tests add the component they need to the player
 * or to an object of their own, set body, health or input by hand, run frames and read what
 * changed. Loops over cases build a new object or write the starting value again, because the
 * world and the held keys live on from one case to the next.
 */
#include "ArmsWorld.h"

#include "game/player/AimingShowHide.h"
#include "game/player/DropCamera.h"
#include "game/player/PlayerSitDown.h"
#include "game/player/PlayerWalk.h"
#include "game/player/SniperZoom.h"
#include "game/player/WeaponSway.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"

#include <string>
#include <vector>

namespace gf::game::testing {
namespace {

class PlayerBodyTest : public ArmsWorld {
 protected:
  // Seconds between the last two step sounds over `seconds` of walking.
  float stepInterval(PlayerWalk& walk, float seconds) {
    std::vector<float> resets;
    for (int i = 0; i * kStep < seconds; ++i) {
      frames(1);
      // A timer at exactly 0 after a frame marks a step just taken. One that rested at 0 would be
      // recorded in every frame, so a result of -1 also shows that it does not rest there.
      if (walk.timer == 0) resets.push_back(static_cast<float>(i) * kStep);
    }
    // With three resets or more, the gap between the last two leaves out the first step, whose
    // timing depends on the start.
    if (resets.size() < 3) return -1;
    return resets[resets.size() - 1] - resets[resets.size() - 2];
  }
};

TEST_F(PlayerBodyTest, StepsComeAtTheWalkingAimingOrRunningPace) {
  struct Case {
    const char* what;
    bool run;
    bool aim;
    float interval;
  };
  for (const Case& c : std::vector<Case>{{"walking", false, false, 0.5f},
                                         {"walking while aiming", false, true, 0.8f},
                                         {"running", true, false, 0.28f},
                                         {"running while aiming", true, true, 0.28f}}) {
    SCOPED_TRACE(c.what);
    gf::GameObject& walker = world.createObject(std::string("Walker ") + c.what);
    walker.addComponent<gf::FirstPersonController>()->setEnabled(false);
    walker.addComponent<Health>();
    walker.addComponent<PlayerBehaviorListener>();
    auto* walk = walker.addComponent<PlayerWalk>();
    auto* legs = walker.getComponent<gf::FirstPersonController>();
    legs->speedCur = 9;
    legs->m_IsGrounded = true;
    // The keys outlive the walker, so a key the case does not want has to be released: Aiming is
    // still held from the second case when the third begins.
    c.run ? input.hold("Run") : input.release("Run");
    c.aim ? input.hold("Aiming") : input.release("Aiming");
    // Steps fall on frame boundaries, so an interval may be off by one frame; the factor 1.01
    // leaves room for rounding.
    EXPECT_NEAR(stepInterval(*walk, 4), c.interval, kStep * 1.01f);
    world.destroy(&walker);
    frames(1);
  }
}

TEST_F(PlayerBodyTest, StandingStillOrInTheAirMakesNoSteps) {
  auto* walk = player->addComponent<PlayerWalk>();
  body->speedCur = 0;
  body->m_IsGrounded = true;
  EXPECT_EQ(stepInterval(*walk, 2), -1);
  body->speedCur = 9;
  body->m_IsGrounded = false;
  EXPECT_EQ(stepInterval(*walk, 2), -1);
}

TEST_F(PlayerBodyTest, AJumpSoundsOnceAndLandsAtTheFirstGroundedStepAfterTheWait) {
  auto* walk = player->addComponent<PlayerWalk>();
  body->m_IsGrounded = false;
  body->m_Jumping = true;
  int jumps = 0, landings = 0;
  float landedAt = -1;
  bool wasSounded = false;
  // A short hop: back on the ground after 0.1 s, before the landing may sound.
  for (int i = 0; i < 50; ++i) {
    if (i == 5) {
      body->m_IsGrounded = true;
      body->m_Jumping = false;
    }
    frames(1);
    const bool sounded = walk->jumpSounded();
    // The flag rises when the jump sounds and falls when the landing does, so its edges are
    // counted. The hop is over at 0.1 s, yet the landing has to wait until 0.2 s.
    if (sounded && !wasSounded) ++jumps;
    if (wasSounded && !sounded) {
      ++landings;
      landedAt = static_cast<float>(i) * kStep;
    }
    wasSounded = sounded;
  }
  EXPECT_EQ(jumps, 1);
  EXPECT_EQ(landings, 1);
  EXPECT_GE(landedAt, 0.2f - 1e-4f);
  EXPECT_LE(landedAt, 0.2f + kStep * 1.5f);
}

class CrouchTest : public ArmsWorld {
 protected:
  CrouchTest() {
    camera = &world.createObject("Camera", player);
    camera->transform().localPosition = {0, 1.6f, 0};
    standing = &world.createObject("Standing", player);
    standing->transform().localPosition = {0, 1.6f, 0};
    crouched = &world.createObject("Crouched", player);
    // Crouching also lowers the body by 0.28, so the eye goes from 1.6 to 1.28 - 0.28 = 1.0 in
    // world height.
    crouched->transform().localPosition = {0, 1.28f, 0};
    standUp = player->addComponent<gf::CapsuleCollider>();
    sitDown = world.createObject("Low", player).addComponent<gf::CapsuleCollider>();
    sit = player->addComponent<PlayerSitDown>();
    sit->cameraPlayer = camera;
    sit->posStandtUp = standing;
    sit->posSitDown = crouched;
    sit->StandUp = standUp;
    sit->SitDown = sitDown;
    frames(1);
  }
  float eye() const { return camera->transform().position().y - player->transform().position().y; }
  // The cast drops a part step, so the run can end a frame short of the time asked for.
  void runFor(float seconds) { frames(static_cast<int>(seconds / kStep)); }

  gf::GameObject* camera = nullptr;
  gf::GameObject* standing = nullptr;
  gf::GameObject* crouched = nullptr;
  gf::CapsuleCollider* standUp = nullptr;
  gf::CapsuleCollider* sitDown = nullptr;
  PlayerSitDown* sit = nullptr;
};

TEST_F(CrouchTest, ReleasingInsideATunnelKeepsTheCrouchUntilTheTunnelIsLeft) {
  input.hold("SitDown");
  frames(1);
  // The body drops in a single frame. A camera that simply followed it would be at 1.6 - 0.28 =
  // 1.32, which the check against 1.5 rules out.
  EXPECT_FLOAT_EQ(player->transform().position().y, -0.28f);
  // The view glides down rather than jumping with the body.
  EXPECT_GT(camera->transform().position().y, 1.5f);
  runFor(0.5f);
  EXPECT_TRUE(sit->crouching());
  EXPECT_NEAR(camera->transform().position().y, 1.0f, 1e-4f);
  // The controller has to be handed the same capsule that is enabled; the two swap roles when the
  // player crouches and swap back on standing up.
  EXPECT_EQ(body->m_Capsule.get(), sitDown);
  EXPECT_TRUE(sitDown->enabled());
  EXPECT_FALSE(standUp->enabled());

  sit->ChangingInTunnel(true);
  input.release("SitDown");
  runFor(1);
  EXPECT_TRUE(sit->crouching());
  EXPECT_FLOAT_EQ(player->transform().position().y, -0.28f);

  // No key changes here. The release made inside the tunnel is still remembered, and leaving is
  // what lets the player stand up.
  sit->ChangingInTunnel(false);
  runFor(1);
  EXPECT_FALSE(sit->crouching());
  EXPECT_NEAR(player->transform().position().y, 0, 1e-5f);
  EXPECT_NEAR(eye(), 1.6f, 1e-4f);
  EXPECT_EQ(body->m_Capsule.get(), standUp);
  EXPECT_TRUE(standUp->enabled());
  EXPECT_FALSE(sitDown->enabled());
}

// After three frames the crouch is still on its way down, and the early release does not turn it
// round; it takes effect once the lowering ends.
TEST_F(CrouchTest, AReleaseWhileLoweringWaitsForTheCrouchThenStands) {
  input.hold("SitDown");
  frames(2);
  input.release("SitDown");
  frames(1);
  EXPECT_TRUE(sit->crouching());
  runFor(1);
  EXPECT_FALSE(sit->crouching());
  EXPECT_NEAR(eye(), 1.6f, 1e-4f);
}

TEST_F(CrouchTest, ADeadPlayerNeitherCrouchesNorStands) {
  healthManager->health = 0;
  input.hold("SitDown");
  runFor(0.5f);
  EXPECT_FALSE(sit->crouching());
  EXPECT_FLOAT_EQ(player->transform().position().y, 0);
}

TEST_F(PlayerBodyTest, TheZoomStepsMoveOnlyBetweenTheThreeFieldsOfView) {
  using Presses = std::vector<const char*>;
  struct Case {
    float from;
    Presses presses;
    float to;
  };
  gf::GameObject& eye = world.createObject("Eye", player);
  auto* cam = eye.addComponent<gf::Camera>();
  auto* zoom = eye.addComponent<SniperZoom>();
  zoom->scopeOverlayPath.clear();
  // The steps are 8, 5 and 1.5, and ZoomUp goes to the smaller number. The ends hold, so a third
  // ZoomUp stays at 1.5. A value that is not one of the three is left as it is, even 7.9, which is
  // close to 8.
  for (const Case& c : std::vector<Case>{{8, {"ZoomUp", "ZoomUp", "ZoomUp"}, 1.5f},
                                         {8, {"ZoomUp"}, 5},
                                         {1.5f, {"ZoomDown"}, 5},
                                         {5, {"ZoomDown", "ZoomDown"}, 8},
                                         {1.5f, {"ZoomUp"}, 1.5f},
                                         {60, {"ZoomUp", "ZoomDown"}, 60},
                                         {7.9f, {"ZoomDown"}, 7.9f}}) {
    SCOPED_TRACE(::testing::Message() << "from " << c.from << " after " << c.presses.size() << " presses");
    cam->fieldOfView = c.from;
    for (const char* p : c.presses) {
      input.press(p);
      frames(2);
    }
    EXPECT_FLOAT_EQ(cam->fieldOfView, c.to);
  }
}

TEST_F(PlayerBodyTest, TheCrosshairHidesWhileAimingAndComesBack) {
  gf::GameObject& cross = world.createObject("Crosshair");
  auto* hide = player->addComponent<AimingShowHide>();
  hide->Aiming = &cross;
  frames(1);
  EXPECT_TRUE(cross.activeSelf());
  // The loop runs through the values from 0 to Sit, so a behaviour added after Sit would not be
  // covered.
  for (int b = 0; b <= static_cast<int>(B::Sit); ++b) {
    const auto behavior = static_cast<B>(b);
    SCOPED_TRACE(::testing::PrintToString(behavior));
    listener->CurrentBehavior = behavior;
    frames(1);
    const bool aiming = behavior == B::Aiming || behavior == B::AimingShot || behavior == B::AimingWalk;
    EXPECT_EQ(cross.activeSelf(), !aiming);
  }
}

TEST_F(PlayerBodyTest, TheCameraDropsWhenEitherHealthRunsOut) {
  struct Case {
    const char* what;
    int integerHealth;
    float floatHealth;
    bool drops;
  };
  for (const Case& c : std::vector<Case>{{"both left", 100, 100, false},
                                         {"integer health gone", 0, 100, true},
                                         {"zombies' float health gone", 100, 0, true}}) {
    SCOPED_TRACE(c.what);
    gf::GameObject& p = world.createObject(std::string("Player ") + c.what);
    auto* h = p.addComponent<Health>();
    p.addComponent<HealthManager>()->isPlayer = true;
    gf::GameObject& eye = world.createObject("Camera", &p);
    auto* rb = eye.addComponent<gf::Rigidbody>();
    // Kinematic and with a trigger collider, the camera is not moved by physics and blocks
    // nothing; the drop clears both flags, so it falls as a solid body.
    rb->isKinematic = true;
    auto* box = eye.addComponent<gf::BoxCollider>();
    box->isTrigger = true;
    auto* drop = eye.addComponent<DropCamera>();
    drop->rbCamera = rb;
    drop->colliderCamera = box;
    // The integer health is handed over, while the HealthManager on the parent is left for the
    // component to find.
    drop->playerHealth = h;
    frames(1);
    EXPECT_FALSE(drop->dropped());
    h->health = c.integerHealth;
    p.getComponent<HealthManager>()->health = c.floatHealth;
    frames(1);
    EXPECT_EQ(drop->dropped(), c.drops);
    EXPECT_EQ(rb->isKinematic, !c.drops);
    EXPECT_EQ(box->isTrigger, !c.drops);
    world.destroy(&p);
    frames(1);
  }
}

// amount turns look into offset and maxAmount caps it: 50 * 0.02 = 1.0 is cut to 0.06 against the
// turn, giving x = 0.14 and y = -0.16. The gentle turn of -1 stays under the cap and gives x =
// 0.22. Offsets count from the rest position, so without look the gun settles at 0.2 and -0.1.
TEST_F(PlayerBodyTest, TheGunLagsAgainstTheLookWithinItsLimitAndSettlesBack) {
  gf::GameObject& holder = world.createObject("WeaponHolder", player);
  holder.transform().localPosition = {0.2f, -0.1f, 0.4f};
  auto* sway = holder.addComponent<WeaponSway>();
  sway->amount = 0.02f;
  sway->maxAmount = 0.06f;
  frames(1);
  // A hard turn right and up: the gun trails left and down, no further than the limit.
  input.setAxis("Mouse X", 50, 0);
  input.setAxis("Mouse Y", 50, 0);
  frames(100);
  EXPECT_NEAR(holder.transform().localPosition.x, 0.2f - 0.06f, 1e-3f);
  EXPECT_NEAR(holder.transform().localPosition.y, -0.1f - 0.06f, 1e-3f);
  EXPECT_FLOAT_EQ(holder.transform().localPosition.z, 0.4f);
  // A gentle turn left: a small lead the other way.
  input.setAxis("Mouse X", -1, 0);
  input.setAxis("Mouse Y", 0, 0);
  frames(100);
  EXPECT_NEAR(holder.transform().localPosition.x, 0.2f + 0.02f, 1e-3f);
  input.setAxis("Mouse X", 0, 0);
  frames(100);
  EXPECT_NEAR(holder.transform().localPosition.x, 0.2f, 1e-3f);
  EXPECT_NEAR(holder.transform().localPosition.y, -0.1f, 1e-3f);
}

}  // namespace
}  // namespace gf::game::testing
