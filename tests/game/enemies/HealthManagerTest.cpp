/*
 * Checks how damage travels along a chain of health components and what a death sets off. A hit
 * enters at a zone, is scaled at each link and lands on the body at the end, which alone loses
 * health. A death then reaches the spawner's kill counter, the animator and the level's completion
 * check, and the player's health also feeds the on-screen readouts. Tests that need started
 * components step a frame first.
 */
#include "game/enemies/HealthManager.h"

#include "EnemyWorld.h"
#include "game/enemies/Helthbar.h"
#include "game/flow/EnemySpawner.h"
#include "game/flow/Level_Controller.h"
#include "platform/anim/Animator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace gf::game {
namespace {

class HealthManagerTest : public testing::EnemyWorld {
 protected:
  HealthManagerTest() {
    // A death looks for both of these; without them it only logs their absence, as a later test
    // shows by destroying them.
    spawner = world.createObject("Spawner").addComponent<EnemySpawner>();
    controller = world.createObject("GameManager").addComponent<Level_Controller>();
  }

  // A body with one hit zone referring to it.
  HealthManager& zombie(float bodyFactor = 1, float zoneFactor = 1) {
    gf::GameObject& body = world.createObject("Zombie(Clone)");
    auto* end = body.addComponent<HealthManager>();
    end->damageFactor = bodyFactor;
    gf::GameObject& head = world.createObject("Head", &body);
    // Each call to zombie() points this at the newest head, so a test with several bodies reaches
    // only the last one's zone through it.
    zone = head.addComponent<HealthManager>();
    zone->referer = end;
    zone->damageFactor = zoneFactor;
    return *end;
  }

  EnemySpawner* spawner;
  Level_Controller* controller;
  HealthManager* zone = nullptr;
};

// The expected loss is the damage times both factors, for example 10 x 2 x 1.5 = 30, leaving 70.
// The losses all stay below 100, so the stop at zero on death never hides a wrong product.
struct ChainCase {
  float zoneFactor, bodyFactor, damage, expectedLoss;
};

TEST_F(HealthManagerTest, EveryLinkOfTheChainScalesTheDamage) {
  const ChainCase cases[] = {
      {2, 1, 30, 60},  // a head zone doubles
      {2, 1.5f, 10, 30},
      {1, 0.5f, 30, 15},  // a tough body halves through any zone
      {0.5f, 1, 17.5f, 8.75f},
  };
  for (const ChainCase& c : cases) {
    // A fresh body for each case, since damage taken stays on the old one.
    HealthManager& body = zombie(c.bodyFactor, c.zoneFactor);
    zone->ApplyDamage(c.damage);
    EXPECT_FLOAT_EQ(body.health, 100 - c.expectedLoss) << c.zoneFactor << " x " << c.bodyFactor;
    EXPECT_FLOAT_EQ(zone->health, 100) << "a zone's own health is never touched";
  }
}

TEST_F(HealthManagerTest, AnEnemyDiesOnceCountsOneKillFiresDeadAndStartsTheCheck) {
  HealthManager& body = zombie();
  auto* animator = body.gameObject().addComponent<gf::Animator>();
  auto controllerData = std::make_shared<gf::AnimatorController>();
  controllerData->addState("Walk", 1, true);
  controllerData->addParameter("Dead", gf::AnimatorParameterType::Trigger);
  animator->controller = controllerData;
  frames(1);  // start: the body takes its animator
  // Counted after the start frame, so that the difference later on is only what the death adds.
  const size_t routinesBefore = world.routineCount();

  // 120 against 100 ends at 0, not -20. The zone reports dead as well because it answers for the
  // body it refers to.
  zone->ApplyDamage(120);
  EXPECT_EQ(body.health, 0);
  EXPECT_TRUE(body.IsDead());
  EXPECT_TRUE(zone->IsDead());
  EXPECT_EQ(spawner->Enemy_Kill_Counter, 1);
  EXPECT_TRUE(animator->getBool("Dead"));
  EXPECT_EQ(world.routineCount(), routinesBefore + 1) << "the completion check waits on the body";

  // Hits on a corpse, directly and through the zone, must neither count a second kill nor start a
  // second check.
  body.ApplyDamage(50);
  zone->ApplyDamage(50);
  EXPECT_EQ(body.health, 0);
  EXPECT_EQ(spawner->Enemy_Kill_Counter, 1);
  EXPECT_EQ(world.routineCount(), routinesBefore + 1);
}

TEST_F(HealthManagerTest, ThePlayersDeathIsNoKillButStillStartsTheCheck) {
  auto* player = world.createObject("Player(Clone)").addComponent<HealthManager>();
  player->isPlayer = true;
  frames(1);
  const size_t routinesBefore = world.routineCount();
  player->ApplyDamage(100);
  EXPECT_TRUE(player->IsDead());
  EXPECT_EQ(spawner->Enemy_Kill_Counter, 0);
  EXPECT_EQ(world.routineCount(), routinesBefore + 1);
}

TEST_F(HealthManagerTest, SetHealthRevivesWithoutDeathHandling) {
  HealthManager& body = zombie();
  // A value below zero makes the body dead at once, yet no kill is counted. After SetHealth(40) it
  // takes damage as usual: 40 - 30 = 10.
  body.SetHealth(-5);
  EXPECT_TRUE(zone->IsDead());
  EXPECT_EQ(spawner->Enemy_Kill_Counter, 0);
  body.SetHealth(40);
  zone->ApplyDamage(30);
  EXPECT_FLOAT_EQ(body.health, 10);
}

TEST_F(HealthManagerTest, DeathCanSwitchOffEveryColliderOfTheBody) {
  HealthManager& body = zombie();
  body.removeColliderOnDeath = true;
  auto* outline = body.gameObject().addComponent<gf::BoxCollider>();
  auto* skull = zone->gameObject().addComponent<gf::BoxCollider>();
  // 99 leaves the body at 1 with its colliders still on, and the last point kills it. The skull
  // sits on the child zone, so the body's flag has to cover its children too.
  zone->ApplyDamage(99);
  EXPECT_TRUE(outline->enabled() && skull->enabled());
  zone->ApplyDamage(1);
  EXPECT_FALSE(outline->enabled());
  EXPECT_FALSE(skull->enabled());
}

// Following the referers from either object never reaches an end, so both ApplyDamage and IsDead
// must notice the loop and return. The log check asks for at least one report, not an exact
// number.
TEST_F(HealthManagerTest, ALoopOfZonesIsReportedAndTakesNoDamage) {
  auto* a = world.createObject("A").addComponent<HealthManager>();
  auto* b = world.createObject("B").addComponent<HealthManager>();
  a->referer = b;
  b->referer = a;
  a->ApplyDamage(500);
  EXPECT_FALSE(a->IsDead());
  EXPECT_EQ(a->health, 100);
  EXPECT_EQ(b->health, 100);
  EXPECT_GE(gf::Log::count("loops back on itself"), 1);
}

TEST_F(HealthManagerTest, DeathWithoutSpawnerOrControllerIsReportedNotFatal) {
  world.destroy(&spawner->gameObject());
  world.destroy(&controller->gameObject());
  // The frame lets both objects go before a death looks for them.
  frames(1);
  HealthManager& body = zombie();
  zone->ApplyDamage(200);
  EXPECT_TRUE(body.IsDead());
  EXPECT_EQ(gf::Log::count("no EnemySpawner.instance"), 1);
  EXPECT_EQ(gf::Log::count("no Level_Controller.instace"), 1);
}

TEST_F(HealthManagerTest, ThePlayersReadoutShowsHealthInGeneralNotation) {
  gf::GameObject& ui = world.createObject("UI");
  // The player finds its label by this exact path of names, so renaming or moving one of these
  // objects breaks the lookup.
  gf::GameObject& inGame = world.createObject("InGameUI", &ui);
  gf::GameObject& status = world.createObject("CharacterStatus", &inGame);
  auto* label = world.createObject("HealthText", &status).addComponent<gf::Text>();
  gf::GameObject& barObject = world.createObject("Helth", &inGame);
  auto* bar = barObject.addComponent<Helthbar>();
  bar->HelthImg = world.createObject("Fill", &barObject).addComponent<gf::Image>();
  bar->Helth_Per = world.createObject("Percent", &barObject).addComponent<gf::Text>();

  auto* player = world.createObject("Player(Clone)").addComponent<HealthManager>();
  player->isPlayer = true;
  frames(1);
  EXPECT_EQ(player->healthText.get(), label);
  EXPECT_EQ(label->text, "HP: 100");
  EXPECT_EQ(bar->Helth_Per->text, "100%");

  player->ApplyDamage(17.5f);
  // The readouts catch up when the world steps, not inside ApplyDamage. 100 - 17.5 gives 82.5,
  // shown without padding zeros, and the bar fills to 0.825.
  frames(1);
  EXPECT_EQ(label->text, "HP: 82.5");
  EXPECT_EQ(bar->Helth_Per->text, "82.5%");
  EXPECT_FLOAT_EQ(bar->HelthImg->fillAmount(), 0.825f);
}

TEST_F(HealthManagerTest, APlayerWithoutItsLabelSaysWhichPathIsMissing) {
  auto* player = world.createObject("Player(Clone)").addComponent<HealthManager>();
  player->isPlayer = true;
  // Two frames but one report: the missing label is not logged again on each frame.
  frames(2);
  EXPECT_EQ(gf::Log::count("UI/InGameUI/CharacterStatus/HealthText"), 1);
  EXPECT_FALSE(player->healthText);
}

}  // namespace
}  // namespace gf::game
