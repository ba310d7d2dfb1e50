/*
 * Plays the end of a zombie level in which the last kill and the player's death compete. The
 * events go in as real damage to HealthManager components, and the tests then read the
 * controller's outcome, the two panels, the coins and the saved level. The parameterised test runs
 * both orders, half a second apart and within one frame, and expects the first event to decide.
 */
#include "game/enemies/HealthManager.h"
#include "game/flow/DDOL.h"
#include "game/flow/EnemySpawner.h"
#include "game/flow/GiftTables.h"
#include "game/flow/Level_Complete.h"
#include "game/flow/Level_Controller.h"
#include "game/flow/Level_Failed.h"
#include "game/flow/PlayerDeathPanel.h"
#include "game/menus/Level_Menu.h"

#include "FlowWorld.h"
#include "platform/core/Transform.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using namespace gf::game;

// The tables are a function-local static, so the returned reference stays valid after the call.
const GiftTables& testGifts() {
  static const GiftTables tables{{100, 250}, {1, 2}};
  return tables;
}

// A zombie level of level 2 with a target of two kills: the completion
// panel, the failure panel and the player, on a profile with 1000 coins.
class ZombieLevelEnd : public ::testing::Test {
 protected:
  FlowWorld fw;
  gf::World& w = fw.world();
  Level_Controller* controller = nullptr;
  EnemySpawner* spawner = nullptr;
  PlayerDeathPanel* failure = nullptr;
  HealthManager* player = nullptr;

  void SetUp() override {
    // The source is shared by the whole process, so TearDown has to put the game's own back.
    setGiftTableSource(&testGifts);
    gf::prefs().setInt("Level", 2);
    gf::prefs().setInt("Doller", 1000);
    w.createObject("DDOL").addComponent<DDOL>()->Selected_Level = 2;
    controller = w.createObject("GameManager").addComponent<Level_Controller>();
    controller->Zombie_Numbers = {5, 2};
    gf::GameObject& done = w.createObject("LevelComplete");
    // A panel is hidden by a scale of 0 in x and y and shown at 1, which is what failureShown and
    // completionShown read. Both panels start hidden.
    done.transform().localScale = {0, 0, 1};
    done.addComponent<Level_Complete>();
    controller->LevelComplete_Screen = &done;
    gf::GameObject& failed = w.createObject("LevelFailed");
    failed.transform().localScale = {0, 0, 1};
    failed.addComponent<Level_Failed>();
    failure = failed.addComponent<PlayerDeathPanel>();
    spawner = w.createObject("Spawner").addComponent<EnemySpawner>();
    spawner->EnemyCounter = 2;
    gf::GameObject& body = w.createObject("Player(Clone)");
    player = body.addComponent<HealthManager>();
    player->isPlayer = true;
    spawner->target = &body;
    // A few frames let the components start before the first blow.
    fw.run(0.1f);
  }
  void TearDown() override { setGiftTableSource(&Level_Menu::giftTables); }

  // Each call makes a zombie and kills it at once, so two calls meet the target of two.
  void kill() { w.createObject("Zombie(Clone)").addComponent<HealthManager>()->ApplyDamage(1000); }
  void playerDies() { player->ApplyDamage(1000); }
  bool failureShown() const { return failure->gameObject().transform().localScale.x == 1; }
  bool completionShown() const { return controller->LevelComplete_Screen->transform().localScale.x == 1; }
};

struct RaceCase {
  const char* name;
  bool killFirst;
  float between;  // seconds from the first event to the second
};

// GoogleTest finds this by argument lookup and prints the case's name on a failure instead of its
// raw bytes.
void PrintTo(const RaceCase& c, std::ostream* os) {
  *os << c.name;
}

class LevelRace : public ZombieLevelEnd, public ::testing::WithParamInterface<RaceCase> {};

// With the kill first and 0.5 seconds between, the death falls inside the three-second wait of the
// completion check. The level must still be won, so the outcome is settled when the event happens
// and not when the check ends. The final four seconds outlast that wait.
TEST_P(LevelRace, WhicheverOfTheLastKillAndTheDeathComesFirstDecides) {
  const RaceCase& c = GetParam();
  kill();
  // The first kill's check has found the count short long before the race.
  fw.run(4);
  c.killFirst ? kill() : playerDies();
  // A gap of 0 rounds to no frames at all, so both events fall between the same two steps; 0.5
  // gives 30 frames.
  fw.run(c.between);
  c.killFirst ? playerDies() : kill();
  fw.run(4);
  EXPECT_EQ(controller->outcome, c.killFirst ? LevelOutcome::Won : LevelOutcome::Lost);
  EXPECT_EQ(completionShown(), c.killFirst);
  EXPECT_EQ(controller->isLevelCompleted, c.killFirst);
  EXPECT_EQ(failureShown(), !c.killFirst);
  // Any gain counts, since the exact gift is not the point; a lost level must leave the 1000 coins
  // as they were.
  EXPECT_EQ(gf::prefs().getInt("Doller") > 1000, c.killFirst) << "the gift only with the completion";
  EXPECT_EQ(gf::prefs().getInt("Level"), c.killFirst ? 3 : 2);
}

INSTANTIATE_TEST_SUITE_P(
    Orders, LevelRace,
    ::testing::Values(RaceCase{"the last kill, then a death half a second later", true, 0.5f},
                      RaceCase{"the last kill, then a death in the same frame", true, 0},
                      RaceCase{"a death, then the last kill half a second later", false, 0.5f},
                      RaceCase{"a death, then the last kill in the same frame", false, 0}),
    [](const ::testing::TestParamInfo<RaceCase>& info) {
      // GoogleTest allows only letters, digits and underscores in these names, so the sentences in
      // name cannot be used. The two choices give four distinct names, such as
      // KillFirstInOneFrame.
      return std::string(info.param.killFirst ? "KillFirst" : "DeathFirst") +
             (info.param.between > 0 ? "HalfASecondApart" : "InOneFrame");
    });

// With no zombie dead, no kill has started a completion check, so the failure panel has to come
// from the player's death alone.
TEST_F(ZombieLevelEnd, ADeathBeforeAnyKillStillFails) {
  playerDies();
  fw.run(2.5f);
  EXPECT_TRUE(failureShown());
  EXPECT_FALSE(controller->isLevelCompleted);
}

}  // namespace
