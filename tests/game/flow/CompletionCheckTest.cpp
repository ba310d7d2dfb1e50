/*
 * Follows Check_Level_Complete, a routine that waits three seconds and then decides whether the
 * level is won. It runs on the dying enemy, not on the controller, so either can vanish during the
 * wait, and the tests try both. The rest covers the table of kill targets, including levels it has
 * no entry for.
 */
#include "game/flow/DDOL.h"
#include "game/flow/EnemySpawner.h"
#include "game/flow/Level_Controller.h"

#include "FlowWorld.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

namespace {

using gf::game::DDOL;
using gf::game::EnemySpawner;
using gf::game::Level_Controller;

// Stands in for a dying zombie: it hosts the completion check.
class FlowTestCorpse : public gf::Component {
  GF_COMPONENT(FlowTestCorpse, gf::Component)
};

struct CompletionCheck : ::testing::Test {
  FlowWorld fw;
  gf::World& w = fw.world();
  Level_Controller* controller = nullptr;
  EnemySpawner* spawner = nullptr;

  // Everything is set so that a check would succeed: level 2 reads the second entry of the table,
  // 6, and six kills are already counted. A test that expects no completion therefore shows the
  // effect of what it removed.
  void SetUp() override {
    gf::prefs().setInt("Level", 2);
    w.createObject("DDOL").addComponent<DDOL>()->Selected_Level = 2;
    controller = w.createObject("GameManager").addComponent<Level_Controller>();
    controller->Zombie_Numbers = {5, 6};
    spawner = w.createObject("Spawner").addComponent<EnemySpawner>();
    spawner->EnemyCounter = 6;
    spawner->Enemy_Kill_Counter = 6;
  }
  FlowTestCorpse& corpse() { return *w.createObject("Zombie(Clone)").addComponent<FlowTestCorpse>(); }
};

// Both checks end in the same frame, 2.9 + 0.2 seconds covering the three-second wait. The saved
// level must go from 2 to 3, not on to 4.
TEST_F(CompletionCheck, CompletesOnceThreeSecondsAfterTheDeath) {
  FlowTestCorpse& first = corpse();
  FlowTestCorpse& second = corpse();
  first.startRoutine(controller->Check_Level_Complete());
  second.startRoutine(controller->Check_Level_Complete());
  fw.run(2.9f);
  EXPECT_FALSE(controller->isLevelCompleted);
  fw.run(0.2f);
  EXPECT_TRUE(controller->isLevelCompleted);
  EXPECT_EQ(gf::prefs().getInt("Level"), 3) << "advanced once, by the first check";
}

TEST_F(CompletionCheck, ACheckWhoseHostIsGoneNeverRuns) {
  FlowTestCorpse& body = corpse();
  body.startRoutine(controller->Check_Level_Complete());
  fw.run(1.f);
  // The routine ends with its host, so no completion comes although the kill target is met.
  w.destroy(&body.gameObject());
  fw.run(3.f);
  EXPECT_FALSE(controller->isLevelCompleted);
  EXPECT_EQ(gf::prefs().getInt("Level"), 2);
}

TEST_F(CompletionCheck, AControllerGoneDuringTheWaitEndsTheCheckQuietly) {
  FlowTestCorpse& body = corpse();
  body.startRoutine(controller->Check_Level_Complete());
  fw.run(1.f);
  // Here the host lives on and its routine outlasts the controller, so the check must notice the
  // loss before touching it.
  w.destroy(&controller->gameObject());
  fw.run(3.f);
  EXPECT_FALSE(Level_Controller::instace);
  EXPECT_EQ(gf::prefs().getInt("Level"), 2);
}

// Levels count from 1, so level 2 reads index 1 of the table. Level 0 and level 3 fall outside it
// and give nullopt instead of a read out of bounds.
TEST_F(CompletionCheck, MissingKillTargetEntryIsReportedNotRead) {
  EXPECT_EQ(controller->zombieNumberFor(2), 6);
  EXPECT_EQ(controller->zombieNumberFor(3), std::nullopt);
  EXPECT_EQ(controller->zombieNumberFor(0), std::nullopt);
  EXPECT_GE(gf::Log::count("Zombie_Numbers has no entry for level 3"), 1);
}

TEST_F(CompletionCheck, ALevelBeyondTheTableIsReportedOnceNotEveryFrame) {
  // Next_level_btn on the last level of the table selects one past it.
  DDOL::Inst->Selected_Level = 3;
  spawner->WaitForMatchStart = true;
  fw.run(5.f);  // two seconds of frames past the level's three-second pause
  EXPECT_EQ(gf::Log::count("Zombie_Numbers has no entry for level 3"), 1);
  EXPECT_EQ(spawner->counter, 0);
}

}  // namespace
