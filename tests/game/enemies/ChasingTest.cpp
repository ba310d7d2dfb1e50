#include "game/enemies/Chasing.h"

#include "EnemyWorld.h"
#include "content/templates/Templates.h"
#include "game/enemies/HealthManager.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMeshAgent.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>

#include <cmath>
#include <stdexcept>

namespace gf::game {
namespace {

// A zombie from the real template at the origin, facing +Z, and a player
// standing wherever a test puts it. No navigation service: agents keep the
// destinations they are given but never move, so positions stay exact.
class ChasingTest : public testing::EnemyWorld {
 protected:
  ChasingTest() {
    prefs().setFloat("Decrease_Damage", 13);
    prefs().setInt("Sound", 1);
    gf::GameObject* zombieTemplate = gf::content::buildZombieTemplate(world);
    if (!zombieTemplate) throw std::runtime_error("the zombie prefab is refused");
    zombieTemplate->getComponent<Chasing>()->damage = 99;  // what a spawner might write
    zombie = world.instantiate(*zombieTemplate, {0, 0, 0}, {1, 0, 0, 0});
    player = &world.createObject("Player(Clone)");
    player->tag = "Player";
    playerHealth = player->addComponent<HealthManager>();
    chase = zombie->getComponent<Chasing>();
    chase->target = player;
    agent = zombie->getComponent<gf::NavMeshAgent>();
    voice = zombie->getComponent<gf::AudioSource>();
  }

  void placePlayer(float distance, float degreesOffFacing) {
    const float a = glm::radians(degreesOffFacing);
    player->transform().setPosition({distance * std::sin(a), 0, distance * std::cos(a)});
  }

  gf::GameObject* zombie;
  gf::GameObject* player;
  HealthManager* playerHealth;
  Chasing* chase;
  gf::NavMeshAgent* agent;
  gf::AudioSource* voice;
};

struct RefreshCase {
  float distance;
  double expectedGap;  // seconds between two destination refreshes
};

TEST_F(ChasingTest, FarZombiesReAimLessOftenByDistanceBand) {
  const RefreshCase cases[] = {{20, 1.0 / 60}, {20.5f, 2}, {80, 4}, {81, 5}};
  for (const RefreshCase& c : cases) {
    SCOPED_TRACE(c.distance);
    // Four points at exactly this distance, visited in turn, so that every
    // refresh sees a new player position.
    const glm::vec3 around[] = {
        {c.distance, 0, 0}, {0, 0, c.distance}, {-c.distance, 0, 0}, {0, 0, -c.distance}};
    std::vector<double> refreshes;
    glm::vec3 last = agent->destination();
    for (int i = 0; i < 60 * 12 && refreshes.size() < 2; ++i) {
      player->transform().setPosition(around[i % 4]);
      frames(1);
      if (agent->destination() != last) {
        refreshes.push_back(now());
        last = agent->destination();
      }
    }
    ASSERT_EQ(refreshes.size(), 2u);
    EXPECT_NEAR(refreshes[1] - refreshes[0], c.expectedGap, 1.5 / 60);
    // Leave no refresh pending for the next case.
    player->transform().setPosition({0, 0, 10});
    frames(1);
    last = agent->destination();
  }
}

TEST_F(ChasingTest, AStandingPlayerTakesTheStoredDamageEveryPointFourteenSeconds) {
  placePlayer(1.5f, 0);
  frames(1);
  EXPECT_EQ(chase->damage, 13) << "the stored setting replaces the template's value";
  EXPECT_TRUE(chase->isAttacking);
  EXPECT_FALSE(chase->shouldChase);
  EXPECT_FLOAT_EQ(playerHealth->health, 87) << "the blow lands as the strike begins";
  EXPECT_EQ(agent->speed, 0);
  frames(1);
  EXPECT_EQ(zombie->getComponent<gf::Animator>()->getFloat("SpeedMultiplier"), 0) << "still during a strike";

  std::vector<double> blows{now()};
  float seen = playerHealth->health;
  while (now() < 5.0) {
    frames(1);
    if (playerHealth->health != seen) {
      blows.push_back(now());
      seen = playerHealth->health;
    }
  }
  ASSERT_EQ(blows.size(), 4u);
  for (size_t i = 1; i < blows.size(); ++i) EXPECT_NEAR(blows[i] - blows[i - 1], 1.4, 1.5 / 60);
  EXPECT_FLOAT_EQ(playerHealth->health, 100 - 4 * 13);
}

TEST_F(ChasingTest, AfterTheStrikeTheZombieRunsAgainAtItsOwnSpeed) {
  agent->speed = 1.8f;
  placePlayer(1.5f, 0);
  frames(1);
  placePlayer(10, 0);
  seconds(1.3f);
  EXPECT_EQ(agent->speed, 0);
  seconds(0.2f);
  EXPECT_FALSE(chase->isAttacking);
  EXPECT_TRUE(chase->shouldChase);
  EXPECT_FLOAT_EQ(agent->speed, 1.8f);
}

struct ReachCase {
  float distance, degrees;
  bool strikes;
};

TEST_F(ChasingTest, OnlyAPlayerInReachAndInFrontIsStruck) {
  const ReachCase cases[] = {
      {1.9f, 61, false}, {1.9f, 59, true}, {1.9f, -59, true},
      {2.0f, 0, true},   {2.1f, 0, false}, {1.0f, 180, false},
  };
  placePlayer(10, 180);
  frames(1);  // the zombie starts and finds its parts
  for (const ReachCase& c : cases) {
    chase->isAttacking = false;
    playerHealth->health = 100;
    placePlayer(c.distance, c.degrees);
    chase->CheckAttack();
    EXPECT_EQ(chase->isAttacking, c.strikes) << c.distance << " m at " << c.degrees << " degrees";
    EXPECT_EQ(playerHealth->health < 100, c.strikes);
    agent->speed = 1;
  }
}

// A player who walks into a zombie pushes it back: it keeps its distance on
// the ground (whatever the heights), so its lunge never reaches into the view.
TEST_F(ChasingTest, GivesWayToAPlayerWhoWalksIntoIt) {
  const float keep = chase->keepDistance;
  ASSERT_GT(keep, 0.9f) << "the prefab's distance keeps a lunging head and hands out of the view";
  struct Case {
    glm::vec3 player;
    float groundDistance;  // after a frame
  };
  const Case cases[] = {
      {{0, 0, 1.5f}, 1.5f},        // at reach already: stays where it is
      {{0, 0, 0.5f}, keep},        // walked into it
      {{0.3f, 1.4f, 0.3f}, keep},  // on a ledge above it: ground distance counts
      {{0, 0, 0}, keep},           // right on top of it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.player.z);
    zombie->transform().setPosition({0, 0, 0});
    player->transform().setPosition(c.player);
    frames(1);
    const glm::vec3 z = zombie->transform().position();
    EXPECT_NEAR(glm::length(glm::vec2(z.x - c.player.x, z.z - c.player.z)), c.groundDistance, 1e-3f);
    EXPECT_FLOAT_EQ(z.y, 0);
  }
}

TEST_F(ChasingTest, TheSoundSwitchSilencesStrikesButNotTheirDamage) {
  prefs().setInt("Sound", 0);
  placePlayer(1.5f, 0);
  frames(1);
  EXPECT_TRUE(voice->voices().empty());
  EXPECT_FLOAT_EQ(playerHealth->health, 87);

  prefs().setInt("Sound", 1);
  seconds(1.5f);
  EXPECT_EQ(voice->voices().size(), 1u);
}

TEST_F(ChasingTest, DyingMidStrikeStaysStillSoundsOnceAndIsRemovedFiveSecondsLater) {
  placePlayer(1.5f, 0);
  frames(1);
  ASSERT_TRUE(chase->isAttacking);
  const size_t voicesAfterStrike = voice->voices().size();
  zombie->getComponent<HealthManager>()->ApplyDamage(500);
  frames(1);
  const double died = now();
  EXPECT_FALSE(chase->shouldUpdate);
  EXPECT_FALSE(chase->shouldChase);
  EXPECT_EQ(voice->voices().size(), voicesAfterStrike + 1) << "the death sound";
  EXPECT_EQ(zombie->getComponent<gf::NavMeshAgent>(), nullptr) << "the agent is dropped";
  EXPECT_FALSE(chase->agent);

  gf::Ref<gf::GameObject> body = zombie;
  while (now() < died + 4.9) frames(1);
  EXPECT_TRUE(body);
  EXPECT_FLOAT_EQ(playerHealth->health, 87) << "the dead strike no more";
  seconds(0.2f);
  EXPECT_FALSE(body);
}

TEST_F(ChasingTest, AZombieWithoutItsTargetSaysSoAndWaits) {
  chase->target.reset();
  frames(3);
  EXPECT_EQ(gf::Log::count("is missing: target"), 1);
  EXPECT_FALSE(chase->isAttacking);
}

}  // namespace
}  // namespace gf::game
