/*
 * Loads the whole gameplay scene, places a Glock in the player's hands and checks that a fire
 * click reaches a zombie five units ahead. The fixture prepares preferences, log, random seed and
 * services before loading, and steps the world at 60 frames per second. The test finds the player,
 * its holder and the zombie template by name, so it depends on those names and on the holder's
 * path.
 */
#include "content/play/PlayScene.h"
#include "content/weapons/Guns.h"

#include "game/enemies/HealthManager.h"
#include "game/weapons/GunControlBehavior.h"
#include "platform/anim/AnimationService.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/nav/NavMeshService.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/prefs/PreferenceStore.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <memory>

namespace gf::game {
namespace {

// The pistol in the player's hands in the real gameplay scene: nothing of
// the player or the scenery stands between the muzzle and a zombie ahead.
class PistolInPlayScene : public ::testing::Test {
 protected:
  PistolInPlayScene() : store_(gf::PreferenceStore::openInMemory()) {
    gf::setCurrentPrefs(store_.get());
    gf::Log::setEcho(false);
    gf::Log::clear();
    // A fixed seed makes the scene's random choices repeat from run to run.
    gf::Random::seed(1);
    world.addService<gf::PhysicsWorld>();
    world.addService<gf::NavMeshService>();
    world.addService<gf::AnimationService>();
    world.registerScene("Play", 1, gf::content::buildPlayScene);
    world.loadSceneNow("Play");
  }
  ~PistolInPlayScene() override {
    gf::setCurrentPrefs(nullptr);
    // The echo setting is global, so it is put back for the tests that run afterwards.
    gf::Log::setEcho(true);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) world.step(1.0f / 60.0f);
  }

  // Declared before world, so it is destroyed after it and outlives the scene's objects.
  std::unique_ptr<gf::PreferenceStore> store_;
  gf::World world;
};

TEST_F(PistolInPlayScene, AShotFromThePlayersHandsHitsAZombieAhead) {
  frames(30);
  gf::GameObject* player = world.find("Player(Clone)");
  ASSERT_NE(player, nullptr);
  gf::GameObject* holder = player->find("FirstPersonCharacter/WeaponHolder");
  ASSERT_NE(holder, nullptr);
  gf::GameObject* placed = gf::content::placeWeapon(world, *holder, "Glock");
  ASSERT_NE(placed, nullptr);
  gf::GameObject& pistol = *placed;

  gf::GameObject* zombieTemplate = nullptr;
  for (gf::GameObject* g : world.allObjects())
    if (g->isTemplate() && !g->parent() && g->name == "Zombie") zombieTemplate = g;
  ASSERT_NE(zombieTemplate, nullptr);
  glm::vec3 ahead = holder->transform().forward();
  // Flattened before normalising, so the zombie stands a full 5 units away along the ground even
  // if the holder is tilted.
  ahead.y = 0;
  // On the muzzle's line (it sits beside the eye), standing on the ground.
  glm::vec3 at = pistol.find("Muzzle")->transform().position() + glm::normalize(ahead) * 5.0f;
  at.y = player->transform().position().y;
  gf::GameObject* zombie = world.instantiate(*zombieTemplate, at, glm::quat(1, 0, 0, 0));
  frames(15);

  pistol.getComponent<GunControlBehavior>()->_Ch_FireClick();
  frames(1);
  const float health = zombie->getComponent<HealthManager>()->health;
  // Starting from 100, a torso hit of 25 leaves 75 and a head hit of twice that leaves 50. Either
  // will do, as the test is about a clear line and not about the exact place hit.
  EXPECT_TRUE(health == 75 || health == 50) << "a torso or a head hit; health " << health;
}

}  // namespace
}  // namespace gf::game
