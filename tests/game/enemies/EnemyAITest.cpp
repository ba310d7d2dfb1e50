/*
 * Tests the enemy's decisions one step at a time. EnemyAI reads sight, reach, health, speed and
 * animation time and writes its wish into the behaviour control's CurrentBehavior; other
 * components then turn a wish into an animator trigger or fall back to the animation that is
 * playing. The fixture keeps the behaviour control disabled, so a wish stays where a test can read
 * it. Tests set the inputs by hand, call a single method and compare the wish, the strike count
 * and the agent's state.
 */
#include "game/enemies/EnemyAI.h"

#include "EnemyWorld.h"
#include "game/enemies/EnemyAnimationControl.h"
#include "game/enemies/EnemyAttackDetection.h"
#include "game/enemies/EnemyBehaviorControl.h"
#include "game/enemies/EnemyHealth.h"
#include "game/enemies/EnemySight.h"
#include "game/flow/LinkEnemies.h"
#include "game/flow/WinLostPopup.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/CapsuleCollider.h"

#include <memory>
#include <string>
#include <vector>

namespace gf::game {
namespace {

using B = EnemyBehavior::EnemyBehaviorList;

// The states a behaviour-driven enemy's animator needs here, one second a
// cycle each.
std::shared_ptr<gf::AnimatorController> enemyController() {
  // Idle, Walk and Run loop, so their time can run past one cycle; the other states play once.
  // Triggers carry the same names as the states. No transitions are added, so the tests move the
  // animator with play().
  auto c = std::make_shared<gf::AnimatorController>("TestEnemy");
  for (const char* s : {"Idle", "Walk", "Run"}) c->addState(s, 1, true);
  for (const char* s : {"IdleOther", "Attack1", "Attack2", "Shout", "GetHit", "Dead"})
    c->addState(s, 1, false);
  for (const char* t : {"Idle", "IdleOther", "Walk", "Run", "Attack1", "Attack2", "Shout", "GetHit", "Dead"})
    c->addParameter(t, gf::AnimatorParameterType::Trigger);
  c->defaultState = "Idle";
  return c;
}

// One row per state: the path with its layer prefix, the behaviour, and the bare name that serves
// as the trigger. B::Jump has no row, and the last test expects an empty trigger name for it.
std::vector<Behaviors> behaviourTable() {
  std::vector<Behaviors> rows;
  for (auto [state, b] : std::vector<std::pair<std::string, B>>{{"Idle", B::Idle},
                                                                {"IdleOther", B::IdleOther},
                                                                {"Walk", B::Walk},
                                                                {"Run", B::Run},
                                                                {"Attack1", B::Attack1},
                                                                {"Attack2", B::Attack2},
                                                                {"Shout", B::Shout},
                                                                {"GetHit", B::GetHit},
                                                                {"Dead", B::Dead}})
    rows.push_back({"BaseLayer." + state, b, state});
  return rows;
}

// An enemy with its parts wired as its prefab wires them, and a player
// standing some way off. The tests call the tick's steps by hand.
class EnemyAITest : public testing::EnemyWorld {
 protected:
  // The parts are wired before the first frame, so the brain already has its references when it
  // starts. The player is assigned after that frame, which gives every test the same target
  // whatever the start did.
  EnemyAITest() {
    gf::GameObject& e = world.createObject("Enemy");
    animator = e.addComponent<gf::Animator>();
    animator->controller = enemyController();
    agent = e.addComponent<gf::NavMeshAgent>();
    health = e.addComponent<EnemyHealth>();
    control = e.addComponent<EnemyBehaviorControl>();
    control->behList = behaviourTable();
    reach = world.createObject("Reach", &e).addComponent<EnemyAttackDetection>();
    ai = e.addComponent<EnemyAI>();
    ai->navAgent = agent;
    ai->enemyBehContrl = control;
    ai->attackDetection = reach;
    ai->enmHealth = health;
    // With a single entry the choice of strike is fixed, so the decision cases can expect Attack1
    // exactly.
    ai->attackList = {B::Attack1};
    ai->AnimationIdle = "BaseLayer.Idle";
    ai->AnimationIdleOther = "BaseLayer.IdleOther";
    // Only the brain ticks on its own in these tests.
    control->setEnabled(false);
    player = &world.createObject("Player(Clone)");
    player->tag = "Player";
    frames(1);
    ai->positionPlayer = player;
  }

  // The fixture never moves the enemy from where it was created, so the Z coordinate stands for
  // the distance to the player.
  void placePlayerAt(float distance) { player->transform().setPosition({0, 0, distance}); }

  gf::Animator* animator;
  gf::NavMeshAgent* agent;
  EnemyHealth* health;
  EnemyBehaviorControl* control;
  EnemyAttackDetection* reach;
  EnemyAI* ai;
  gf::GameObject* player;
};

// One step of the decision from a given situation.
struct DecisionCase {
  // Becomes the suffix of the gtest name, so it must be unique and made of letters and digits
  // only. The defaults below describe a seen player 10 away, out of reach, and an enemy free to
  // move; a case names only what differs, in the order of declaration, as designated initializers
  // require.
  const char* name;
  bool hited = false;
  bool visible = true;
  bool stopped = false;
  float curSpeed = 0;
  bool inReach = false;
  // Strikes already made in the current run; at 4 the next step is a shout and the count returns
  // to 0.
  int attackCount = 0;
  float playerDistance = 10;
  float maxSpeedBefore = 1;
  // expected
  B behavior;
  int attackCountAfter = 0;
  // A negative value skips the check, since a real expected speed is not below zero.
  float maxSpeedAfter = -1;  // below 0: not looked at
};

// gtest builds a new fixture for each case, so counts and flags never carry over from one case to
// the next.
class Decision : public EnemyAITest, public ::testing::WithParamInterface<DecisionCase> {};

TEST_P(Decision, SetBehaviorChoosesAsTheSituationAsks) {
  const DecisionCase& c = GetParam();
  ai->Hited = c.hited;
  ai->PlayerVisible = c.visible;
  agent->isStopped = c.stopped;
  ai->curSpeed = c.curSpeed;
  reach->attack = c.inReach;
  ai->attackCount = c.attackCount;
  ai->maxSpeed = c.maxSpeedBefore;
  ai->speedRun = 3;
  ai->minDistance = 5;
  placePlayerAt(c.playerDistance);
  // No case expects None, so a step that decides nothing cannot pass by accident.
  control->CurrentBehavior = B::None;

  ai->SetBehavior();

  EXPECT_EQ(control->CurrentBehavior, c.behavior);
  EXPECT_EQ(ai->attackCount, c.attackCountAfter);
  EXPECT_FALSE(ai->Hited) << "the hit is consumed";
  if (c.maxSpeedAfter >= 0) {
    EXPECT_FLOAT_EQ(ai->maxSpeed, c.maxSpeedAfter);
  }
}

// A hit wins over a strike in reach and leaves the count at 2. Walk or Run follows curSpeed
// against speedRun 3: 2.5 walks, 3.1 runs. The last three cases bracket the margin around
// minDistance 5: at 5.2 the target speed 7 is kept, at 5.6 it rises from 1 to 4, and at 4.9 it
// drops from 4 to 1. All three still expect Walk, because the wish follows the current speed of 1
// and not the new target.
INSTANTIATE_TEST_SUITE_P(
    Cases, Decision,
    ::testing::Values(
        DecisionCase{.name = "HitWhileStriking",
                     .hited = true,
                     .stopped = true,
                     .inReach = true,
                     .attackCount = 2,
                     .behavior = B::GetHit,
                     .attackCountAfter = 2},
        DecisionCase{.name = "Unseen", .visible = false, .curSpeed = 2, .behavior = B::Idle},
        DecisionCase{.name = "HeldStill", .stopped = true, .curSpeed = 2, .behavior = B::Idle},
        DecisionCase{.name = "HeldInReachStrikes",
                     .stopped = true,
                     .inReach = true,
                     .behavior = B::Attack1,
                     .attackCountAfter = 1},
        DecisionCase{.name = "FifthInReachShouts", .inReach = true, .attackCount = 4, .behavior = B::Shout},
        DecisionCase{.name = "RunOfStrikesEndsInAShoutOutOfReach",
                     .curSpeed = 1,
                     .attackCount = 4,
                     .behavior = B::Shout},
        DecisionCase{.name = "WalkBelowRunSpeed", .curSpeed = 2.5f, .behavior = B::Walk},
        DecisionCase{.name = "RunAboveRunSpeed", .curSpeed = 3.1f, .behavior = B::Run},
        DecisionCase{.name = "StandingChaserIdles", .curSpeed = 0, .behavior = B::Idle},
        DecisionCase{.name = "InsideTheMarginKeepsTheTarget",
                     .curSpeed = 1,
                     .playerDistance = 5.2f,
                     .maxSpeedBefore = 7,
                     .behavior = B::Walk,
                     .maxSpeedAfter = 7},
        DecisionCase{.name = "FarRuns",
                     .curSpeed = 1,
                     .playerDistance = 5.6f,
                     .behavior = B::Walk,
                     .maxSpeedAfter = 4},
        DecisionCase{.name = "NearSlows",
                     .curSpeed = 1,
                     .playerDistance = 4.9f,
                     .maxSpeedBefore = 4,
                     .behavior = B::Walk,
                     .maxSpeedAfter = 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EnemyAITest, FiveStepsInReachDrawFourStrikesThenAShout) {
  ai->PlayerVisible = true;
  agent->isStopped = true;
  reach->attack = true;
  // With two strikes to choose from the test accepts either one; only the count and the closing
  // shout are fixed.
  ai->attackList = {B::Attack1, B::Attack2};
  for (int step = 1; step <= 4; ++step) {
    ai->SetBehavior();
    EXPECT_TRUE(control->CurrentBehavior == B::Attack1 || control->CurrentBehavior == B::Attack2) << step;
    EXPECT_EQ(ai->attackCount, step);
  }
  ai->SetBehavior();
  EXPECT_EQ(control->CurrentBehavior, B::Shout);
  EXPECT_EQ(ai->attackCount, 0);
}

// Reach is set as well, so this shows that the missing player stops the step before a strike is
// chosen: the old wish stays and the count remains 0.
TEST_F(EnemyAITest, BeforeThePlayerIsFoundAChasingEnemyDecidesNothing) {
  ai->positionPlayer = nullptr;
  ai->PlayerVisible = true;
  agent->isStopped = false;
  reach->attack = true;
  control->CurrentBehavior = B::Walk;
  ai->SetBehavior();
  EXPECT_EQ(control->CurrentBehavior, B::Walk);
  EXPECT_EQ(ai->attackCount, 0) << "no strike drawn either";
}

TEST_F(EnemyAITest, ADeathIsCountedOnceThoughTheDeathBranchRunsOnEveryStep) {
  linkEnemiesToLevel();
  auto* popup = world.createObject("Popup").addComponent<WinLostPopup>();
  // Health below zero counts as dead just as exactly 0 does, which the next test uses.
  health->health = -20;
  // The wish stays Dead and the agent stays off through all five steps, while the kill is added on
  // one of them only.
  for (int i = 0; i < 5; ++i) ai->SetBehavior();
  EXPECT_EQ(popup->TotalKilledEnamy, 1);
  EXPECT_TRUE(ai->isDead);
  EXPECT_EQ(control->CurrentBehavior, B::Dead);
  EXPECT_FALSE(agent->enabled());
}

TEST_F(EnemyAITest, ADeathWithoutAPopupIsReportedAndNotCounted) {
  health->health = 0;
  ai->SetBehavior();
  // The second step shows that the report, like the count, is made once per death and not once per
  // step.
  ai->SetBehavior();
  EXPECT_TRUE(ai->isDead);
  EXPECT_EQ(gf::Log::count("no WinLostPopup"), 1);
}

TEST_F(EnemyAITest, TheIdleVariantComesAfterFourIdleCyclesAndGivesWayAfterNineTenths) {
  // The second argument of play() is time in cycles: 3.95 is just short of four full idles and
  // changes nothing, 4.02 is just past them and asks for the variant.
  animator->play("Idle", 3.95f);
  control->CurrentBehavior = B::Idle;
  ai->SetStateIdleOther();
  EXPECT_EQ(control->CurrentBehavior, B::Idle);
  animator->play("Idle", 4.02f);
  ai->SetStateIdleOther();
  EXPECT_EQ(control->CurrentBehavior, B::IdleOther);
  // Changing the wish does not move the animator here, so the variant is started by hand. At 0.85
  // it is still held; at 0.92 the wish returns to Idle.
  animator->play("IdleOther", 0.85f);
  ai->SetStateIdleOther();
  EXPECT_EQ(control->CurrentBehavior, B::IdleOther);
  animator->play("IdleOther", 0.92f);
  ai->SetStateIdleOther();
  EXPECT_EQ(control->CurrentBehavior, B::Idle);
}

TEST_F(EnemyAITest, BlockingStatesHoldTheFeetButTheLastTenthOfEachCycle) {
  ai->PlayerVisible = true;
  ai->AnimationBlock = {"BaseLayer.Attack1"};
  struct Row {
    const char* state;
    float t;
    bool stopped;
  };
  // Only the fraction of the cycle counts: 1.5 is halfway through the second cycle, so it holds
  // the feet again after 0.95 had let them go. Walk is not in the block list and never holds them.
  for (const Row& r : {Row{"Attack1", 0.5f, true}, Row{"Attack1", 0.95f, false}, Row{"Attack1", 1.5f, true},
                       Row{"Walk", 0.5f, false}}) {
    // Starts from the opposite of the expected value, so a call that does nothing fails every row.
    agent->isStopped = !r.stopped;
    animator->play(r.state, r.t);
    ai->BlockingMoveEnemyOnAnimation();
    EXPECT_EQ(agent->isStopped, r.stopped) << r.state << " at " << r.t;
  }
}

TEST_F(EnemyAITest, OnlyTheLivingPlayerInTheSightVolumeWakesTheEnemy) {
  auto* sight = world.createObject("Sight", &ai->gameObject()).addComponent<EnemySight>();
  sight->enemyAI = ai;
  auto* crate = world.createObject("Crate").addComponent<gf::CapsuleCollider>();
  auto* body = player->addComponent<gf::CapsuleCollider>();
  // The last check is that sight sets the agent free, which means something only if it was held to
  // begin with.
  ASSERT_TRUE(agent->isStopped);
  // The crate has the same kind of collider as the player but not the "Player" tag, so a collider
  // alone must not wake the enemy.
  sight->onTriggerEnter(*crate);
  EXPECT_FALSE(ai->PlayerVisible);
  health->health = 0;
  sight->onTriggerEnter(*body);
  EXPECT_FALSE(ai->PlayerVisible) << "a dead enemy sees no one";
  health->health = 10;
  sight->onTriggerEnter(*body);
  EXPECT_TRUE(ai->PlayerVisible);
  EXPECT_FALSE(agent->isStopped);
}

// ---- the behaviour control's re-synchronisation

struct ResyncCase {
  const char* state;
  // Time in cycles, of which only the fraction matters: 2.08 is 0.08 into the third cycle and
  // counts as its first tenth.
  float t;
  B before;
  B after;
};

class Resync : public EnemyAITest, public ::testing::WithParamInterface<ResyncCase> {};

TEST_P(Resync, TheWishFallsBackToThePlayingAnimationOnlyInTheFirstTenthOfACycle) {
  const ResyncCase& c = GetParam();
  // The fixture disabled the control before the first frame, so its start is called by hand here.
  control->start();
  control->CurrentBehavior = c.before;
  animator->play(c.state, c.t);
  control->GetCurrentState();
  EXPECT_EQ(control->CurrentBehavior, c.after);
}

// Early in a cycle the playing animation wins: Walk at 0.05 turns a wish for Attack1 into Walk.
// Later the wish survives: Walk at 0.5 keeps Attack1, and Attack1 at 0.3 keeps GetHit.
INSTANTIATE_TEST_SUITE_P(Cases, Resync,
                         ::testing::Values(ResyncCase{"Walk", 0.05f, B::Attack1, B::Walk},
                                           ResyncCase{"Walk", 2.08f, B::Attack1, B::Walk},
                                           ResyncCase{"Walk", 0.5f, B::Attack1, B::Attack1},
                                           ResyncCase{"Walk", 0.05f, B::Walk, B::Walk},
                                           ResyncCase{"Attack1", 0.0f, B::Shout, B::Attack1},
                                           ResyncCase{"Attack1", 0.3f, B::GetHit, B::GetHit}));

TEST_F(EnemyAITest, AChangedWishPullsItsTriggerAndLetsTheOldOneGo) {
  auto* anim = world.findObjectOfType<gf::Animator>();
  auto* triggers = anim->gameObject().addComponent<EnemyAnimationControl>();
  // One frame lets the new component start; it is then disabled, so that only the calls below
  // change triggers.
  frames(1);
  triggers->setEnabled(false);
  EXPECT_EQ(triggers->FindTriggerAnimation(B::Attack2), "Attack2");
  EXPECT_EQ(triggers->FindTriggerAnimation(B::Jump), "") << "no row";
  triggers->nextBehavior = B::Attack1;
  triggers->ChangingAnimation();
  EXPECT_TRUE(anim->getBool("Attack1"));
  triggers->nextBehavior = B::Attack2;
  triggers->ChangingAnimation();
  // A trigger left set would stay pending and could still start the old strike later, so the
  // change of wish has to clear it.
  EXPECT_FALSE(anim->getBool("Attack1"));
  EXPECT_TRUE(anim->getBool("Attack2"));
  EXPECT_EQ(triggers->currentBehavior, B::Attack2);
}

}  // namespace
}  // namespace gf::game
