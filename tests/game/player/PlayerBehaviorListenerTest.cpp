/*
 * Checks how the listener turns speed, held keys, click flags, ammunition and health into the
 * behaviour it asks for next. The fixture gives the player a bare ammunition component and no gun
 * control, so CurrentBehavior changes when a test writes it or the waiting time runs out.
 * _CheckShoot and ShootListener are called directly to see one decision, while movement, waiting
 * and death are driven through frames. MovementState feeds the fire decision and is also combined
 * with PlayerAction to give NextBehavior.
 */
#include "game/player/PlayerBehaviorListener.h"

#include "game/player/ArmsWorld.h"

#include <ostream>

namespace gf::game {
namespace {

using B = PlayerBehavior;

const char* nameOf(B b) {
  // The null pointer is there for its type alone: it picks the enumNames overload for this enum.
  return enumNames(static_cast<B*>(nullptr)).nameOf(static_cast<int>(b));
}

class ListenerTest : public testing::ArmsWorld {
 protected:
  // With no control here to hand the ammunition over, the fixture calls SetAmmo itself, before the
  // first frame classifies the standing player as Idle.
  ListenerTest() {
    ammo = world.createObject("Gun", player).addComponent<WeaponAmmo>();
    listener->SetAmmo(ammo);
    frames(1);
  }
  void loadGun(bool unlimited, int bullets, int magazines) {
    ammo->Unlimited = unlimited;
    ammo->bulletCount = bullets;
    ammo->Magazine = magazines;
  }
  // What the fire lines said since the last clear, one name a line.
  static std::vector<std::string> fireLines() {
    std::vector<std::string> out;
    // Other log lines are skipped, so a comparison covers the order and number of the fire lines
    // and nothing else.
    for (const gf::LogLine& l : gf::Log::lines())
      if (l.text.starts_with("Fire ")) out.push_back(l.text);
    return out;
  }

  WeaponAmmo* ammo = nullptr;
};

// ---- the fire decision

struct FireCase {
  B movement;
  bool unlimited;
  int bullets, magazines;
  B decided;
  std::vector<std::string> lines;
};
std::ostream& operator<<(std::ostream& os, const FireCase& c) {
  return os << nameOf(c.movement) << " U=" << c.unlimited << " B=" << c.bullets << " M=" << c.magazines;
}

class FireDecision : public ListenerTest, public ::testing::WithParamInterface<FireCase> {};

TEST_P(FireDecision, FollowsAmmunitionAndAimingAndSaysWhy) {
  const FireCase& c = GetParam();
  loadGun(c.unlimited, c.bullets, c.magazines);
  // Calling _CheckShoot without a frame keeps the MovementState set here; a physics step would
  // classify it again from speed and keys.
  listener->MovementState = c.movement;
  gf::Log::clear();
  EXPECT_EQ(listener->_CheckShoot(), c.decided);
  EXPECT_EQ(listener->_ChPlayerBehaviour, c.decided);
  EXPECT_EQ(fireLines(), c.lines);
  EXPECT_EQ(ammo->bulletCount, c.bullets) << "deciding takes no bullet";
}

const std::string kShot = "Fire Shot called...";
const std::string kRecharge = "Fire Recharge called...";
const std::string kAimingShot = "Fire AimingShot called...";

// The rows separate two reload rules. Outside aiming, a reload needs exactly 0 bullets and a spare
// magazine, so -1 bullets gives None. While aiming, fewer than 0 is enough too, so -1 gives one
// Recharge line, and 0 meets both rules and gives two.
INSTANTIATE_TEST_SUITE_P(
    Table, FireDecision,
    ::testing::Values(FireCase{B::Idle, false, 5, 2, B::Shot, {kShot}},
                      FireCase{B::Walk, false, 1, 0, B::Shot, {kShot}},
                      FireCase{B::Run, false, 0, 2, B::Recharge, {kRecharge}},
                      FireCase{B::Idle, false, 0, 0, B::None, {}},  // empty and no spare: silent
                      FireCase{B::Idle, true, 0, 0, B::Shot, {kShot}},
                      FireCase{B::Idle, true, 0, 3, B::Shot, {kShot}},  // unlimited never reloads
                      FireCase{B::Idle, false, -1, 4, B::None, {}},
                      FireCase{B::Aiming, false, 3, 0, B::AimingShot, {kAimingShot}},
                      FireCase{B::AimingWalk, true, 0, 0, B::AimingShot, {kAimingShot}},
                      // Both reload rules hold, and both say so.
                      FireCase{B::Aiming, false, 0, 1, B::Recharge, {kRecharge, kRecharge}},
                      FireCase{B::AimingWalk, false, -1, 1, B::Recharge, {kRecharge}},
                      FireCase{B::Aiming, false, 0, 0, B::None, {}}));

TEST_F(ListenerTest, WithoutAGunInHandTheFireDecisionIsNoneAndReported) {
  listener->SetAmmo(nullptr);
  // Starts from Shot so that the None checked below must have been written by the call.
  listener->_ChPlayerBehaviour = B::Shot;
  EXPECT_EQ(listener->_CheckShoot(), B::None);
  EXPECT_EQ(listener->_ChPlayerBehaviour, B::None);
  EXPECT_EQ(gf::Log::count("no Ammo"), 1);
}

// ---- movement classification and the behaviour asked for next

struct MoveCase {
  bool run, aim;
  // The square of the speed, as speedCur holds it: 0.25 stands for 0.5 m/s and 9 for 3 m/s.
  float speedSquared;
  B action;
  B movement, next;
};
std::ostream& operator<<(std::ostream& os, const MoveCase& c) {
  return os << "run=" << c.run << " aim=" << c.aim << " s=" << c.speedSquared
            << " action=" << nameOf(c.action);
}

class Movement : public ListenerTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(Movement, IsClassifiedEachStepAndCombinedWithTheAction) {
  const MoveCase& c = GetParam();
  if (c.run) input.hold("Run");
  if (c.aim) input.hold("Aiming");
  body->speedCur = c.speedSquared;
  listener->PlayerAction = c.action;
  frames(1);
  EXPECT_EQ(listener->MovementState, c.movement);
  EXPECT_EQ(listener->NextBehavior, c.next);
}

// Running needs the key and a value above 1, and then wins over aiming. At or below 1 the Run key
// is ignored, so run and aim together at 0.5 give AimingWalk. The last four rows show the action
// replacing the movement in NextBehavior, except for Aiming during a run.
INSTANTIATE_TEST_SUITE_P(Table, Movement,
                         ::testing::Values(MoveCase{false, false, 0, B::None, B::Idle, B::Idle},
                                           MoveCase{false, false, 0.25f, B::None, B::Walk, B::Walk},
                                           MoveCase{true, false, 1.0f, B::None, B::Walk,
                                                    B::Walk},  // exactly 1 m/s is no run
                                           MoveCase{true, false, 1.01f, B::None, B::Run, B::Run},
                                           MoveCase{true, false, 0, B::None, B::Idle, B::Idle},
                                           MoveCase{false, true, 0, B::None, B::Aiming, B::Aiming},
                                           MoveCase{false, true, 4, B::None, B::AimingWalk, B::AimingWalk},
                                           MoveCase{true, true, 4, B::None, B::Run, B::Run},
                                           MoveCase{true, true, 0.5f, B::None, B::AimingWalk, B::AimingWalk},
                                           // The HUD's aim toggle: an action, which walking and
                                           // standing give way to and running overrides.
                                           MoveCase{false, false, 4, B::Aiming, B::Walk, B::Aiming},
                                           MoveCase{false, false, 0, B::Aiming, B::Idle, B::Aiming},
                                           MoveCase{true, false, 9, B::Aiming, B::Run, B::Run},
                                           MoveCase{false, false, 4, B::Shot, B::Walk, B::Shot}));

TEST_F(ListenerTest, ClassifiesOnceAtStart) {
  gf::GameObject& other = world.createObject("Other");
  auto* otherBody = other.addComponent<gf::FirstPersonController>();
  otherBody->setEnabled(false);
  otherBody->speedCur = 2;
  auto* late = other.addComponent<PlayerBehaviorListener>();
  world.step(kStep / 4);  // starts it, with no physics step yet
  EXPECT_EQ(late->MovementState, B::Walk);
}

TEST_F(ListenerTest, APendingHideIsLeftAloneAndHideOrGetFallBackToIdleAfterTheWaitingTime) {
  body->speedCur = 4;
  listener->NextBehavior = B::Hide;
  frames(3);
  EXPECT_EQ(listener->NextBehavior, B::Hide);
  EXPECT_EQ(listener->MovementState, B::Walk) << "the movement is still classified";

  // Steps last 0.02 s: four make 0.08, short of 0.09, and the fifth makes 0.10. NextBehavior is
  // checked one step later, when the listener has been able to ask for the walk again.
  listener->WaitingTimer = 0.09f;  // reached in the fifth step
  listener->CurrentBehavior = B::Get;
  listener->NextBehavior = B::Idle;
  frames(4);
  EXPECT_EQ(listener->CurrentBehavior, B::Get);
  EXPECT_EQ(listener->NextBehavior, B::Idle) << "nothing else changes while Get lasts";
  frames(1);
  EXPECT_EQ(listener->CurrentBehavior, B::Idle);
  frames(1);
  EXPECT_EQ(listener->NextBehavior, B::Walk);
}

TEST_F(ListenerTest, EveryNewHideOrGetGetsTheFullWaitingTime) {
  listener->WaitingTimer = 0.09f;  // reached in the fifth step
  // A draw ended early by the arms, then the next switch before any physics
  // step saw the arms at rest; then that switch's swap to the draw.
  for (B next : {B::Hide, B::Get}) {
    SCOPED_TRACE(nameOf(next));
    // Three steps are spent in the other of the two behaviours first. Were that time carried over,
    // the new one would end in its second step, 3 + 2 being five, instead of lasting its own five.
    listener->CurrentBehavior = next == B::Hide ? B::Get : B::Hide;
    frames(3);
    listener->CurrentBehavior = next;
    frames(4);
    EXPECT_EQ(listener->CurrentBehavior, next) << "four steps of five";
    frames(1);
    EXPECT_EQ(listener->CurrentBehavior, B::Idle);
  }
}

// ---- a dead player

struct DeathCase {
  int health;
  float bodyHealth;
  bool alive;
};

class Death : public ListenerTest, public ::testing::WithParamInterface<DeathCase> {};

// The waiting time of 0.03 s runs out in the second of the three steps, which leaves the third to
// ask for Walk. A dead listener does neither, and its MovementState keeps the Idle of the
// fixture's first frame in spite of the speed set here.
TEST_P(Death, EitherHealthModelStopsTheListener) {
  const DeathCase& c = GetParam();
  health->health = c.health;
  healthManager->health = c.bodyHealth;
  body->speedCur = 4;
  listener->WaitingTimer = 0.03f;
  listener->CurrentBehavior = B::Get;
  listener->NextBehavior = B::Shot;
  frames(3);
  EXPECT_EQ(listener->alive(), c.alive);
  if (c.alive) {
    EXPECT_EQ(listener->CurrentBehavior, B::Idle);
    EXPECT_EQ(listener->NextBehavior, B::Walk);
  } else {
    EXPECT_EQ(listener->CurrentBehavior, B::Get) << "the draw is never timed out";
    EXPECT_EQ(listener->NextBehavior, B::Shot) << "the last behaviour asked for stays";
    EXPECT_EQ(listener->MovementState, B::Idle) << "the movement is no longer classified";
  }
  EXPECT_EQ(health->health, c.health) << "the integer health is left as it was";
}

// Small amounts such as 1 and 0.5 still count as alive, while one model at or below zero is enough
// to stop the listener even if the other is full.
INSTANTIATE_TEST_SUITE_P(Table, Death,
                         ::testing::Values(DeathCase{100, 100, true}, DeathCase{1, 0.5f, true},
                                           DeathCase{0, 100, false}, DeathCase{-5, 100, false},
                                           DeathCase{100, 0, false}, DeathCase{100, -20, false}));

// ---- the request flags

struct RequestCase {
  B movement;
  bool fireClick;
  int bullets, magazines;
  B previous;
  B action;
  std::vector<std::string> lines;
};

class FireRequests : public ListenerTest, public ::testing::WithParamInterface<RequestCase> {};

TEST_P(FireRequests, BecomeTheActionAndAreConsumed) {
  const RequestCase& c = GetParam();
  loadGun(false, c.bullets, c.magazines);
  listener->MovementState = c.movement;
  listener->PlayerAction = c.previous;
  listener->FireClick = c.fireClick;
  // Raised in all cases, so the check below shows that the call lowers it along with FireClick.
  listener->ReloadButtonClick = true;
  gf::Log::clear();
  listener->ShootListener();
  EXPECT_EQ(listener->PlayerAction, c.action);
  EXPECT_EQ(fireLines(), c.lines);
  EXPECT_FALSE(listener->FireClick || listener->ReloadButtonClick || listener->SitDownButtonClick);
  EXPECT_EQ(listener->PlayerPosition, B::Stand);
}

// Without a click the previous action matters: after a shot, an empty gun leads to a reload if a
// magazine is left, but a previous Recharge is not renewed. An aiming click on 0 bullets and 1
// magazine logs one line here, where _CheckShoot called by itself logs two.
INSTANTIATE_TEST_SUITE_P(
    Table, FireRequests,
    ::testing::Values(RequestCase{B::Idle, true, 5, 1, B::None, B::Shot, {kShot}},
                      RequestCase{B::Aiming, true, 5, 1, B::None, B::AimingShot, {kAimingShot}},
                      RequestCase{B::Aiming, true, 0, 1, B::None, B::Recharge, {kRecharge}},
                      RequestCase{B::Walk, false, 5, 1, B::Shot, B::None, {}},
                      // The last shot emptied the gun: reload, or rest when
                      // no magazine is left.
                      RequestCase{B::Walk, false, 0, 1, B::Shot, B::Recharge, {kRecharge}},
                      RequestCase{B::Aiming, false, 0, 0, B::AimingShot, B::None, {"Fire None called..."}},
                      RequestCase{B::Idle, true, 0, 0, B::Shot, B::None, {"Fire None called..."}},
                      RequestCase{B::Idle, false, 0, 1, B::Recharge, B::None, {}}));

// The posture is set from the flag at both calls. The first lowers the flag, so the second finds
// no request and puts Stand back; staying down takes a new request.
TEST_F(ListenerTest, TheSitRequestSetsThePostureOnce) {
  listener->SitDownButtonClick = true;
  listener->ShootListener();
  EXPECT_EQ(listener->PlayerPosition, B::Sit);
  listener->ShootListener();
  EXPECT_EQ(listener->PlayerPosition, B::Stand);
}

}  // namespace
}  // namespace gf::game
