/*
 * Follows damage both ways between an enemy and the player. The fixture builds an enemy whose
 * child hit zone points back at the enemy's health and AI, plus a player and an untagged crate as
 * the control. The tests call the components' entry points directly and never step the world, so
 * each effect has to happen inside the call itself. Results are read from health values, flags and
 * log counts.
 */
#include "game/enemies/EnemyDamage.h"

#include "EnemyWorld.h"
#include "game/enemies/EnemyAI.h"
#include "game/enemies/EnemyAttack.h"
#include "game/enemies/EnemyAttackDetection.h"
#include "game/enemies/EnemyFireAttack.h"
#include "game/enemies/EnemyHealth.h"
#include "game/enemies/Health.h"
#include "game/enemies/HealthManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"

#include <cstdint>
#include <limits>

namespace gf::game {
namespace {

class EnemyDamageTest : public testing::EnemyWorld {
 protected:
  EnemyDamageTest() {
    gf::GameObject& enemy = world.createObject("Mutant");
    enemyHealth = enemy.addComponent<EnemyHealth>();
    ai = enemy.addComponent<EnemyAI>();
    gf::GameObject& part = world.createObject("Head", &enemy);
    part.tag = "HitedEnemy";
    zone = part.addComponent<EnemyDamage>();
    // The zone needs both references: the health takes the damage and the AI gets the Hited mark.
    // A later test clears one of them.
    zone->Health = enemyHealth;
    zone->enemyAI = ai;

    gf::GameObject& p = world.createObject("Player(Clone)");
    p.tag = "Player";
    playerHealth = p.addComponent<Health>();
    playerBody = p.addComponent<gf::CapsuleCollider>();
    stranger = world.createObject("Crate").addComponent<gf::BoxCollider>();
  }

  EnemyHealth* enemyHealth;
  EnemyAI* ai;
  EnemyDamage* zone;
  Health* playerHealth;
  gf::Collider* playerBody;
  gf::Collider* stranger;
};

// Health starts at 100. The shot of 20 plus the zone's bonus of 50 leaves 30; the call without an
// argument takes the bonus alone, 30 - 50 = -20.
TEST_F(EnemyDamageTest, AHitTakesTheBonusOnTopAndMarksTheEnemy) {
  zone->damage = 50;
  zone->SetDamage(20);
  EXPECT_EQ(enemyHealth->health, 30);
  EXPECT_TRUE(ai->Hited);

  ai->Hited = false;
  zone->SetDamage();
  EXPECT_EQ(enemyHealth->health, -20) << "health may go below 0";
  EXPECT_TRUE(ai->Hited);
}

// The first hit already asks for 4294967294, far past the floor of -2147483648, and the second
// starts from that floor. A wrap in either the sum or the subtraction would show up as a different
// value.
TEST_F(EnemyDamageTest, HugeHitsHoldHealthAtTheInt32FloorInsteadOfWrapping) {
  constexpr std::int32_t kHighest = std::numeric_limits<std::int32_t>::max();
  zone->damage = kHighest;
  zone->SetDamage(kHighest);  // the bonus and the shot together exceed an int32
  zone->SetDamage(kHighest);
  EXPECT_EQ(enemyHealth->health, std::numeric_limits<std::int32_t>::min());
  enemyHealth->SetDamage(kHighest);
  EXPECT_EQ(enemyHealth->health, std::numeric_limits<std::int32_t>::min());
}

TEST_F(EnemyDamageTest, AZombieZoneSendsTheHitDownItsDamageChain) {
  gf::GameObject& body = world.createObject("Zombie(Clone)");
  auto* end = body.addComponent<HealthManager>();
  gf::GameObject& head = world.createObject("Head", &body);
  head.tag = "HitedEnemy";
  auto* link = head.addComponent<HealthManager>();
  link->referer = end;
  link->damageFactor = 2;
  auto* headZone = head.addComponent<EnemyDamage>();
  // With no bonus only the shot counts: 15 times the link's factor of 2 takes 30 from 100. This
  // zone has neither Health nor enemyAI set, and the empty log shows that the chain makes them
  // unnecessary.
  headZone->damage = 0;

  headZone->SetDamage(15);
  EXPECT_FLOAT_EQ(end->health, 70);
  EXPECT_EQ(gf::Log::count("EnemyDamage"), 0);
}

TEST_F(EnemyDamageTest, AZoneWithHalfItsReferencesIsReportedAndHarmsNothing) {
  // Health stays set, so a zone that applied damage before checking both references would leave 80
  // here.
  zone->enemyAI.reset();
  zone->SetDamage(20);
  EXPECT_EQ(enemyHealth->health, 100);
  EXPECT_EQ(gf::Log::count("is missing its enemyAI"), 1);
}

TEST_F(EnemyDamageTest, DeactivateColliderSkipsEmptySlots) {
  auto* a = world.createObject("Arm").addComponent<gf::BoxCollider>();
  auto* b = world.createObject("Leg").addComponent<gf::BoxCollider>();
  enemyHealth->colliderList.push_back(a);
  enemyHealth->colliderList.push_back(b);
  // The empty slot comes before both colliders, so stopping at it instead of skipping it would
  // leave them enabled.
  ASSERT_EQ(enemyHealth->colliderList.size(), 3u) << "created with one empty slot";
  enemyHealth->DeactivateCollider();
  EXPECT_FALSE(a->enabled());
  EXPECT_FALSE(b->enabled());
}

TEST_F(EnemyDamageTest, TheStrikingVolumeHurtsThePlayerOnlyWhileItsEnemyLives) {
  auto* strike = world.createObject("Claw").addComponent<EnemyAttack>();
  strike->Enemyhealth = enemyHealth;
  strike->onTriggerEnter(*stranger);
  EXPECT_EQ(playerHealth->health, 100);
  strike->onTriggerEnter(*playerBody);
  EXPECT_EQ(playerHealth->health, 20) << "default blow 80";
  // A blow from a dead enemy would take the player from 20 to -60.
  enemyHealth->health = 0;
  strike->onTriggerEnter(*playerBody);
  EXPECT_EQ(playerHealth->health, 20);
}

// The reach is a flag, not a count: after two enters a single exit clears it, where a counter
// would still stand at one.
TEST_F(EnemyDamageTest, TheReachVolumeFollowsTheLastPlayerEvent) {
  auto* reach = world.createObject("Reach").addComponent<EnemyAttackDetection>();
  reach->onTriggerEnter(*stranger);
  EXPECT_FALSE(reach->attack);
  reach->onTriggerEnter(*playerBody);
  EXPECT_TRUE(reach->attack);
  reach->onTriggerEnter(*playerBody);  // re-entered before the exit arrived
  reach->onTriggerExit(*playerBody);
  EXPECT_FALSE(reach->attack);
  reach->onTriggerExit(*stranger);
  EXPECT_FALSE(reach->attack);
}

// Each contact costs the player 10, so two of them leave 80, and the crate's contact adds nothing.
TEST_F(EnemyDamageTest, FireBurnsOnlyThePlayer) {
  auto* fire = world.createObject("Breath").addComponent<EnemyFireAttack>();
  fire->onParticleCollision(stranger->gameObject());
  fire->onParticleCollision(playerBody->gameObject());
  fire->onParticleCollision(playerBody->gameObject());
  EXPECT_EQ(playerHealth->health, 80);
}

}  // namespace
}  // namespace gf::game
