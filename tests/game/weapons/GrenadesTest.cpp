/*
 * Checks the two grenades that share a blast but differ in what sets it off: GrenadeHand waits for
 * a time, GrenadeGunCollider for a contact. The fixture drops either kind into the world with the
 * Blast template as its effect. The tests then look at the moment of the blast, the damage to hit
 * zones, the push on rigid bodies and the copy of the effect left behind.
 */
#include "game/weapons/GrenadeGunCollider.h"
#include "game/weapons/GrenadeHand.h"

#include "ExplosivesWorld.h"
#include "game/enemies/Health.h"
#include "platform/physics/CapsuleCollider.h"

#include <glm/geometric.hpp>

namespace gf::game {
namespace {

class GrenadesTest : public testing::ExplosivesWorld {
 protected:
  // Serves both kinds because each has an explosion field. The reference is good only until the
  // grenade goes off, since the object is then removed.
  template <class G>
  G& grenadeAt(const glm::vec3& position, bool falls = false) {
    gf::GameObject& g = world.createObject("Grenade");
    g.transform().setPosition(position);
    g.addComponent<gf::SphereCollider>()->radius = 0.05f;
    g.addComponent<gf::Rigidbody>()->useGravity = falls;
    G* grenade = g.addComponent<G>();
    grenade->explosion = blast;
    return *grenade;
  }
};

TEST_F(GrenadesTest, AHandGrenadeGoesOffInTheStepItsFourSecondsAreSpent) {
  GrenadeHand& grenade = grenadeAt<GrenadeHand>({0, 5, 0});
  Target enemy = enemyAt({2, 5, 0}, {1, 1, 0.2f}, 3);
  steps(199);  // 3.98 s
  EXPECT_EQ(enemy.health->health, 100);
  EXPECT_EQ(blastCopy(), nullptr);
  // Copied now because the grenade is gone after the next step, and the effect has to appear where
  // it lay.
  const glm::vec3 lies = grenade.transform().position();
  steps(1);
  // The result is -3: health is not held at zero, so the test can see the full sum of blast and
  // bonus.
  EXPECT_EQ(enemy.health->health, 100 - 100 - 3) << "the zone's bonus comes on top";
  EXPECT_TRUE(enemy.ai->Hited);
  ASSERT_NE(blastCopy(), nullptr);
  EXPECT_NEAR(glm::distance(blastCopy()->transform().position(), lies), 0, 1e-4f);
  EXPECT_FLOAT_EQ(blastCopy()->getComponentInChildren<gf::ParticleSystem>()->startSize, 2)
      << "played through its multiplier";
  EXPECT_EQ(world.find("Grenade"), nullptr);
}

TEST_F(GrenadesTest, ALauncherGrenadeBurstsOnTheGroundBesideThePlayerPushingButNotHurtingHim) {
  groundAt(0);
  gf::GameObject& player = world.createObject("Player");
  player.tag = "Player";
  player.transform().setPosition({0, 0.05f, 0});
  auto* capsule = player.addComponent<gf::CapsuleCollider>();
  capsule->center = {0, 0.9f, 0};
  auto* body = player.addComponent<gf::Rigidbody>();
  body->mass = 10;
  body->useGravity = false;
  body->freezeRotation = true;
  // The player carries both kinds of health component, so the test can show that the blast takes
  // from neither.
  auto* floatHealth = player.addComponent<HealthManager>();
  floatHealth->isPlayer = true;
  auto* intHealth = player.addComponent<Health>();

  GrenadeGunCollider& grenade = grenadeAt<GrenadeGunCollider>({1.5f, 1, 0}, true);
  // Thrown straight down, so the point of impact keeps x = 1.5 and the push on the player at x = 0
  // must point towards negative x.
  grenade.getComponent<gf::Rigidbody>()->velocity = {0, -6, 0};
  // Stops at the first step in which the grenade is gone, and gives up after 50 steps, which is
  // one second.
  for (int i = 0; i < 50 && world.find("Grenade"); ++i) steps(1);
  ASSERT_EQ(world.find("Grenade"), nullptr) << "gone on its first contact";
  ASSERT_NE(blastCopy(), nullptr);
  EXPECT_NEAR(blastCopy()->transform().position().x, 1.5f, 0.01f);
  EXPECT_LT(blastCopy()->transform().position().y, 0.2f) << "it burst on the ground";
  EXPECT_FLOAT_EQ(floatHealth->health, 100);
  EXPECT_EQ(intHealth->health, 100);
  EXPECT_LT(body->velocity.x, -0.01f) << "pushed away from the blast";
  EXPECT_GT(body->velocity.y, 0.01f) << "and lifted";
}

TEST_F(GrenadesTest, ABodyIsPushedOnceHoweverManyOfItsZonesAreInRangeAndEachZoneIsHurt) {
  gf::GameObject& mutant = world.createObject("Mutant");
  mutant.transform().setPosition({3, 0, 0});
  // The only rigid body sits on the parent while both colliders sit on child zones, so a blast
  // that finds two colliders still has one body to push.
  auto* body = mutant.addComponent<gf::Rigidbody>();
  body->mass = 2;
  body->useGravity = false;
  auto* health = mutant.addComponent<EnemyHealth>();
  auto* ai = mutant.addComponent<EnemyAI>();
  for (int i = 0; i < 2; ++i) {
    gf::GameObject& zone = world.createObject(i == 0 ? "Head" : "Chest", &mutant);
    zone.tag = "HitedEnemy";
    zone.transform().localPosition = {0, 0.5f + i, 0};
    zone.addComponent<gf::SphereCollider>()->radius = 0.3f;
    auto* damage = zone.addComponent<EnemyDamage>();
    // Different bonuses of 1 and 2 make the two zones' shares tell apart in the total.
    damage->damage = 1 + i;
    damage->Health = health;
    damage->enemyAI = ai;
  }
  GrenadeHand& grenade = grenadeAt<GrenadeHand>({0, 0, 0});
  // A wait of one step sets the grenade off in the first step, before anything has moved.
  grenade.timeWait = kStep;
  steps(1);
  // Head takes 100 + 1 and Chest 100 + 2, both from the same health, which ends at -103.
  EXPECT_EQ(health->health, 100 - 101 - 102);
  // One impulse of 4 at 3 m of a 10 m radius on 2 kg, measured from the
  // body's origin (it has two colliders).
  EXPECT_NEAR(glm::length(body->velocity), 4 * (1 - 3.f / 10) / 2, 1e-3f);
}

TEST_F(GrenadesTest, AHitZoneWithoutEnemyDamageIsReportedAndTheOthersStillTakeTheBlast) {
  Target enemy = enemyAt({1, 0, 0});
  gf::GameObject& bare = world.createObject("Bare");
  bare.tag = "HitedEnemy";
  bare.transform().setPosition({-1, 0, 0});
  bare.addComponent<gf::SphereCollider>();
  GrenadeGunCollider& grenade = grenadeAt<GrenadeGunCollider>({0, 0, 0});
  // Calls the contact handler directly with an empty collision, so no real impact is needed and
  // the blast is centred on the grenade's own place.
  grenade.onCollisionEnter({});
  EXPECT_EQ(gf::Log::count("'Bare' has no EnemyDamage"), 1);
  EXPECT_EQ(enemy.health->health, 100 - 100);
}

}  // namespace
}  // namespace gf::game
