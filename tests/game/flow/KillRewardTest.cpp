/*
 * Checks that a counted kill pays coins and experience, from the zombie's HealthManager through
 * its KillReward to the saved profile, the status components and the message. The fixture builds
 * the user interface by hand, and zombie() makes an enemy worth chosen amounts. The last test uses
 * the real zombie template on a profile filled by the first-run settings.
 */
#include "content/templates/Templates.h"
#include "game/enemies/HealthManager.h"
#include "game/flow/EnemySpawner.h"
#include "game/flow/FundSystem.h"
#include "game/flow/KillReward.h"
#include "game/flow/LevelSystem.h"
#include "game/flow/RewardText.h"
#include "game/profile/First_Time_Player_Setting.h"

#include "FlowWorld.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace gf::game;

// The status area of a zombie level, with its coin counter, experience bar
// and reward message, on a profile of 1000 coins.
class KillPay : public ::testing::Test {
 protected:
  FlowWorld fw;
  gf::World& w = fw.world();
  FundSystem* coins = nullptr;
  LevelSystem* experience = nullptr;
  EnemySpawner* spawner = nullptr;
  gf::Text* message = nullptr;

  void SetUp() override {
    gf::prefs().setInt("Doller", 1000);
    gf::GameObject& ui = w.createObject("UI");
    gf::GameObject& hud = w.createObject("InGameUI", &ui);
    gf::GameObject& status = w.createObject("CharacterStatus", &hud);
    for (const char* name : {"FundText", "LevelText"}) w.createObject(name, &status).addComponent<gf::Text>();
    gf::GameObject& exp = w.createObject("ExpText", &status);
    exp.addComponent<gf::Text>();
    w.createObject("Slider", &exp).addComponent<gf::Slider>();
    // These are added only once the labels and the slider below status exist, and after the coins
    // are in the profile.
    coins = status.addComponent<FundSystem>();
    experience = status.addComponent<LevelSystem>();
    gf::GameObject& info = w.createObject("Info", &hud);
    message = w.createObject("RewardText", &info).addComponent<gf::Text>();
    info.addComponent<RewardText>();
    spawner = w.createObject("Spawner").addComponent<EnemySpawner>();
    spawner->EnemyCounter = 10;
  }

  // The amounts are stored in the profile before the zombie exists, and one frame is run so that
  // its components have started before a test hurts it. The values stay in the profile until the
  // next call replaces them.
  HealthManager& zombie(int exp, int fund) {
    gf::prefs().setInt("EXP_reward_", exp);
    gf::prefs().setInt("Increase_Coin_Reward", fund);
    gf::GameObject& z = w.createObject("Zombie(Clone)");
    z.addComponent<KillReward>();
    auto* body = z.addComponent<HealthManager>();
    fw.run(1.f / 60);
    return *body;
  }
};

// The second blow hits a body already dead and pays nothing. The profile goes 1000, 1010, 1030,
// while fund starts from 0 and holds only what was earned here: 10, then 30. The message shows the
// running totals too, so the second kill reads 3 + 30 = 33 experience and not 30.
TEST_F(KillPay, ACountedKillPaysTheZombiesCoinsAndExperienceOnce) {
  HealthManager& first = zombie(3, 10);
  first.ApplyDamage(1000);
  first.ApplyDamage(1000);
  EXPECT_EQ(spawner->Enemy_Kill_Counter, 1);
  EXPECT_EQ(gf::prefs().getInt("Doller"), 1010);
  EXPECT_EQ(coins->fund, 10);
  EXPECT_EQ(experience->exp, 3);
  EXPECT_EQ(message->text, "EXP +3\nCoin +10");

  HealthManager& second = zombie(30, 20);
  second.ApplyDamage(1000);
  EXPECT_EQ(gf::prefs().getInt("Doller"), 1030);
  EXPECT_EQ(coins->fund, 30);
  EXPECT_EQ(experience->level, 2) << "33 experience passes the first threshold of 30";
  EXPECT_EQ(message->text, "EXP +33\nCoin +30");
}

// Counting the kill does not depend on the reward: the level can still be finished, and the log
// names what is absent.
TEST_F(KillPay, AnEnemyWithoutAKillRewardPaysNothing) {
  gf::GameObject& z = w.createObject("Zombie(Clone)");
  auto* body = z.addComponent<HealthManager>();
  fw.run(1.f / 60);
  body->ApplyDamage(1000);
  EXPECT_EQ(spawner->Enemy_Kill_Counter, 1) << "still counted";
  EXPECT_EQ(gf::prefs().getInt("Doller"), 1000);
  EXPECT_EQ(gf::Log::count("carries no KillReward"), 1);
}

TEST_F(KillPay, TheZombiePrefabOnAFirstRunProfileIsWorthSomething) {
  // Clears the fixture's 1000 coins and any reward amounts, so that the first-run settings alone
  // decide what a zombie is worth.
  gf::prefs().deleteAll();
  w.createObject("FirstRun").addComponent<First_Time_Player_Setting>();
  fw.run(1.f / 60);
  // Read after the frame that applies the first-run settings; otherwise the starting coins could
  // pass for a reward.
  const int before = gf::prefs().getInt("Doller");
  gf::GameObject* zombieTemplate = gf::content::buildZombieTemplate(w);
  ASSERT_NE(zombieTemplate, nullptr);
  gf::GameObject* z = w.instantiate(*zombieTemplate, {0, 0, 0}, {1, 0, 0, 0});
  fw.run(1.f / 60);
  z->getComponent<HealthManager>()->ApplyDamage(100000);
  // Only a gain is required, so the amounts can be retuned without touching this test.
  EXPECT_GT(gf::prefs().getInt("Doller"), before);
  EXPECT_GT(experience->exp, 0);
}

}  // namespace
