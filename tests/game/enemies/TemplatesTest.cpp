/*
 * Builds the zombie and player templates, clones them into a test world and checks that the clones
 * carry the components, names, tags and child paths other code looks for. Beyond presence, it runs
 * the clones: damage through hit zones, raycasts and sphere queries against the colliders, the
 * animator's states, and the condition under which the player may act. A change to a template that
 * breaks one of these agreements fails here.
 */
#include "content/templates/Templates.h"

#include "EnemyWorld.h"
#include "game/enemies/Chasing.h"
#include "game/enemies/EnemyDamage.h"
#include "game/enemies/Health.h"
#include "game/enemies/HealthManager.h"
#include "game/flow/KillReward.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/character/FirstPersonController.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"

#include <stdexcept>
#include <string>

namespace gf::game {
namespace {

class TemplatesTest : public testing::EnemyWorld {
 protected:
  // Throws instead of asserting because GoogleTest's ASSERT macros need a function returning void,
  // and this one returns a reference. The rotation {1, 0, 0, 0} is the identity quaternion, w
  // first.
  gf::GameObject& zombie() {
    gf::GameObject* zombieTemplate = gf::content::buildZombieTemplate(world);
    if (!zombieTemplate) throw std::runtime_error("the zombie prefab is refused");
    return *world.instantiate(*zombieTemplate, {0, 0, 0}, {1, 0, 0, 0});
  }
};

TEST_F(TemplatesTest, TheZombieCarriesEverythingTheSpawnerAndWeaponsRelyOn) {
  gf::GameObject& z = zombie();
  EXPECT_NE(z.name.find("Zombie"), std::string::npos) << "explosions recognise zombies by name";
  EXPECT_NE(z.getComponent<gf::Rigidbody>(), nullptr) << "explosions push and hurt bodies only";
  for (bool present :
       {z.getComponent<Chasing>() != nullptr, z.getComponent<gf::NavMeshAgent>() != nullptr,
        z.getComponent<HealthManager>() != nullptr, z.getComponent<KillReward>() != nullptr,
        z.getComponent<gf::Animator>() != nullptr, z.getComponent<gf::AudioSource>() != nullptr})
    EXPECT_TRUE(present);
  EXPECT_TRUE(z.getComponent<Chasing>()->attackSound && z.getComponent<Chasing>()->deathSound);

  int zones = 0;
  for (gf::Collider* c : z.getComponentsInChildren<gf::Collider>(true)) {
    // Colliders without the tag, such as one on the body itself, are not hit zones and are passed
    // over.
    if (!c->gameObject().compareTag("HitedEnemy")) continue;
    ++zones;
    EXPECT_NE(c->gameObject().getComponent<EnemyDamage>(), nullptr) << c->gameObject().name;
    EXPECT_FALSE(c->isTrigger) << "rays stop at hit zones";
  }
  EXPECT_GE(zones, 2);
}

// The blows go in at child objects and are read from the clone's root, which shows that the zones
// are bound to this clone's health and not the template's. The head takes 2 * 10 from 100, leaving
// 80, and the torso a plain 10, leaving 70.
TEST_F(TemplatesTest, AHeadShotCountsDoubleOnTheCloneItself) {
  gf::GameObject& z = zombie();
  auto* body = z.getComponent<HealthManager>();
  z.find("Head")->getComponent<EnemyDamage>()->SetDamage(10);
  EXPECT_FLOAT_EQ(body->health, 80);
  z.find("Torso")->getComponent<EnemyDamage>()->SetDamage(10);
  EXPECT_FLOAT_EQ(body->health, 70);
}

// Where a shot starts, and the name of the zone it must strike first.
struct ShotCase {
  glm::vec3 from;
  const char* zone;
};

TEST_F(TemplatesTest, ShotsMeetHitZonesAndBlastsFindTheBody) {
  auto& physics = world.addService<gf::PhysicsWorld>();
  gf::GameObject& z = zombie();
  frames(2);
  const ShotCase shots[] = {
      {{0, 1.6f, -5}, "Head"}, {{0, 1.1f, -5}, "Torso"}, {{5, 1.1f, 0}, "Torso"}, {{0, 0.4f, 5}, "Legs"}};
  for (const ShotCase& shot : shots) {
    gf::RaycastHit hit;
    // Aiming at the zombie's vertical axis at the shot's own height keeps the ray level: from {5,
    // 1.1, 0} the direction is {-1, 0, 0}. The reach of 20 is well beyond the 5 units to the axis.
    const glm::vec3 aim{0, shot.from.y, 0};
    ASSERT_TRUE(physics.raycast(shot.from, glm::normalize(aim - shot.from), 20, hit)) << shot.zone;
    EXPECT_EQ(hit.gameObject->name, shot.zone);
    EXPECT_TRUE(hit.gameObject->compareTag("HitedEnemy"));
  }
  int bodies = 0;
  // The sphere's centre is 2 units from the zombie's axis and its radius is 3, so it also overlaps
  // hit zones. Those are child objects and are not counted; only a collider on the root beside the
  // Rigidbody is, and a second one there would make the count 2.
  for (gf::Collider* c : physics.overlapSphere({0, 1, 2}, 3))
    if (&c->gameObject() == &z && c->gameObject().getComponent<gf::Rigidbody>()) ++bodies;
  EXPECT_EQ(bodies, 1) << "a blast reaches the body, which has the health and the rigid body";
}

// Steps the animator directly, without world frames, so only the parameters set here move it
// between states.
TEST_F(TemplatesTest, TheZombieStateMachineStrikesAndStaysDown) {
  auto* animator = zombie().getComponent<gf::Animator>();
  // Thirty frames give a transition time to finish before the state is read.
  auto settle = [&] {
    for (int i = 0; i < 30; ++i) animator->advance(kFrame);
  };
  animator->setFloat("SpeedMultiplier", 1);
  settle();
  EXPECT_TRUE(animator->currentState().isName("Walk"));
  animator->setFloat("SpeedMultiplier", 4);
  settle();
  EXPECT_TRUE(animator->currentState().isName("Run"));
  animator->setTrigger("Attack");
  settle();
  EXPECT_TRUE(animator->currentState().isName("Attack"));
  animator->setTrigger("Dead");
  settle();
  EXPECT_TRUE(animator->currentState().isName("Death"));
  // Neither a new attack nor zero speed may lead out of Death, even over 300 frames. The full name
  // also pins the layer the state belongs to.
  animator->setTrigger("Attack");
  animator->setFloat("SpeedMultiplier", 0);
  for (int i = 0; i < 300; ++i) animator->advance(kFrame);
  EXPECT_EQ(animator->currentState().fullName, "BaseLayer.Death");
}

TEST_F(TemplatesTest, ThePlayerCloneHasItsNamePathsAndBothHealthModels) {
  gf::GameObject* playerTemplate = gf::content::buildPlayerTemplate(world);
  ASSERT_NE(playerTemplate, nullptr);
  gf::GameObject* p = world.instantiate(*playerTemplate, {0, 0, 0}, {1, 0, 0, 0});
  EXPECT_EQ(p->name, "Player(Clone)");
  EXPECT_EQ(p->tag, "Player");
  // The lookup from the world's root and the one from the clone must reach the same object. Two
  // failed lookups would also compare equal, which is why the next line rules out null.
  EXPECT_EQ(world.find("Player(Clone)/FirstPersonCharacter/WeaponHolder"),
            p->find("FirstPersonCharacter/WeaponHolder"));
  ASSERT_NE(p->find("FirstPersonCharacter/WeaponHolder"), nullptr);
  EXPECT_TRUE(p->getComponent<HealthManager>()->isPlayer);
  EXPECT_EQ(p->getComponent<Health>()->health, 100);
  EXPECT_NE(p->find("FirstPersonCharacter")->getComponent<gf::Camera>(), nullptr);
  EXPECT_NE(p->find("FirstPersonCharacter")->getComponent<gf::AudioListener>(), nullptr);
  EXPECT_NE(p->getComponent<gf::Collider>(), nullptr);
}

TEST_F(TemplatesTest, ThePlayerStopsOnceEitherHealthModelHasRunOut) {
  gf::GameObject* playerTemplate = gf::content::buildPlayerTemplate(world);
  ASSERT_NE(playerTemplate, nullptr);
  gf::GameObject* p = world.instantiate(*playerTemplate, {0, 0, 0}, {1, 0, 0, 0});
  frames(1);
  auto* controller = p->getComponent<gf::FirstPersonController>();
  // canAct is a callable held by the controller; this checks that it is set after the first frame,
  // before the loop calls it.
  ASSERT_TRUE(controller->canAct);
  const struct {
    const char* name;
    float body;  // the float health the zombies wear down
    int integer;
    bool acts;
  } cases[] = {
      {"both full", 100, 100, true},
      {"a sliver of each left", 0.5f, 1, true},
      {"the zombies' blows took the float health", 0, 100, false},
      {"the integer health is below 1", 100, 0, false},
  };
  // Both models are written directly, so each case depends on the two values alone. The limits
  // differ: 0.5 of the float health still counts as alive, while the integer health must be at
  // least 1.
  for (const auto& c : cases) {
    p->getComponent<HealthManager>()->health = c.body;
    p->getComponent<Health>()->health = c.integer;
    EXPECT_EQ(controller->canAct(), c.acts) << c.name;
  }
}

}  // namespace
}  // namespace gf::game
