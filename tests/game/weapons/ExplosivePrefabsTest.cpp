/*
 * Checks the real explosive and zombie prefabs instead of objects built by hand. The first test
 * reads the templates and follows their links from each explosive to the shared explosion effect,
 * and from the effect to its sound, flash and particles. The other two spawn a zombie and let a
 * hand grenade or a thrown bomb go off near it, so that damage passes through the prefab's own
 * colliders and health components. They also check the time of the blast by looking just before
 * and just after it.
 */
#include "game/weapons/ExplosionFlash.h"
#include "game/weapons/GrenadeGunCollider.h"
#include "game/weapons/GrenadeHand.h"
#include "game/weapons/Grenade_Script.h"
#include "game/weapons/Grenade_Thrower.h"
#include "game/weapons/TimedRemoval.h"

#include "ExplosivesWorld.h"
#include "platform/core/PrefabLibrary.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"

#include <stdexcept>

namespace gf::game {
namespace {

class ExplosivePrefabsTest : public testing::ExplosivesWorld {
 protected:
  gf::GameObject& prefab(const char* name) {
    // Returns the scene's template and not a spawned copy, which is why the tests can compare its
    // address with the links held by other prefabs.
    gf::GameObject* t = gf::PrefabLibrary::sceneTemplate(world, name);
    // Throws because a gtest ASSERT needs a function that returns void, and this one has to return
    // a reference.
    if (!t) throw std::runtime_error(std::string("the prefab ") + name + " is refused");
    return *t;
  }
  gf::GameObject& zombieAt(const glm::vec3& position) {
    gf::GameObject* z = gf::PrefabLibrary::spawn(world, "Zombie", position, glm::quat(1, 0, 0, 0));
    if (!z) throw std::runtime_error("the zombie prefab is refused");
    return *z;
  }
};

TEST_F(ExplosivePrefabsTest, EveryExplosiveIsAVisibleBodyThatNamesTheExplosionEffect) {
  gf::GameObject& explosion = prefab("Explosion");
  struct Explosive {
    const char* name;
    gf::GameObject* effect;
  };
  gf::GameObject& bomb = prefab("Bomb");
  gf::GameObject& launched = prefab("LauncherGrenade");
  gf::GameObject& thrown = prefab("HandGrenade");
  // These three must hold before the table below, which follows the component pointers without a
  // check.
  ASSERT_NE(bomb.getComponent<Grenade_Script>(), nullptr);
  ASSERT_NE(launched.getComponent<GrenadeGunCollider>(), nullptr);
  ASSERT_NE(thrown.getComponent<GrenadeHand>(), nullptr);
  const Explosive explosives[] = {
      {"Bomb", bomb.getComponent<Grenade_Script>()->ExpolosionEffect.get()},
      {"LauncherGrenade", launched.getComponent<GrenadeGunCollider>()->explosion.get()},
      {"HandGrenade", thrown.getComponent<GrenadeHand>()->explosion.get()},
  };
  for (const Explosive& e : explosives) {
    SCOPED_TRACE(e.name);
    gf::GameObject& g = prefab(e.name);
    EXPECT_NE(g.getComponent<gf::Rigidbody>(), nullptr);
    EXPECT_NE(g.getComponent<gf::Collider>(), nullptr);
    EXPECT_NE(g.getComponent<gf::MeshRenderer>(), nullptr);
    // Compares addresses: all three must link to the one Explosion template, not to copies that
    // look alike.
    EXPECT_EQ(e.effect, &explosion);
  }
  // The effect is heard through its multiplier and removes itself.
  auto* multiplier = explosion.getComponent<gf::ParticleSystemMultiplier>();
  ASSERT_NE(multiplier, nullptr);
  auto* sound = explosion.getComponent<gf::AudioSource>();
  ASSERT_NE(sound, nullptr);
  EXPECT_EQ(multiplier->soundExplosion.get(), sound);
  EXPECT_NE(sound->clip, nullptr);
  EXPECT_FALSE(sound->playOnAwake) << "the bomb's blast is heard through the music player";
  EXPECT_NE(explosion.getComponent<TimedRemoval>(), nullptr);
  auto* flash = explosion.getComponentInChildren<ExplosionFlash>(true);
  ASSERT_NE(flash, nullptr);
  EXPECT_NE(flash->getComponent<gf::Light>(), nullptr);
  EXPECT_FALSE(explosion.getComponentsInChildren<gf::ParticleSystem>(true).empty());
}

TEST_F(ExplosivePrefabsTest, AHandGrenadeKillsASpawnedZombieThroughItsHitZones) {
  groundAt(0);
  gf::GameObject& zombie = zombieAt({0, 0, 0});
  auto* health = zombie.getComponent<HealthManager>();
  // Were only one zone hurt, the zombie would live, so its death shows that several zones passed
  // their damage on to this one component.
  health->health = 300;  // beyond one zone's blow, within the three zones'
  gf::PrefabLibrary::spawn(world, "HandGrenade", {1.5f, 0.3f, 0}, glm::quat(1, 0, 0, 0));
  // 199 steps of 0.02 s make 3.98 s, and the next step reaches 4 s. The two checks pin the blast
  // to that single step.
  steps(199);
  EXPECT_FALSE(health->IsDead());
  steps(1);
  EXPECT_TRUE(health->IsDead());
  gf::GameObject* effect = world.find("Explosion(Clone)");
  ASSERT_NE(effect, nullptr);
  EXPECT_TRUE(effect->getComponent<gf::AudioSource>()->isPlaying());
  // Three more seconds of steps, by which time the effect must be gone.
  steps(150);
  EXPECT_EQ(world.find("Explosion(Clone)"), nullptr) << "the effect removes itself";
}

TEST_F(ExplosivePrefabsTest, AThrownBombKillsASpawnedZombieThroughItsHealthManager) {
  groundAt(0);
  musicPlayer();
  gf::GameObject& zombie = zombieAt({0, 0, 6});
  gf::GameObject& hand = world.createObject("Thrower");
  hand.transform().setPosition({0, 1.2f, 0});
  auto* thrower = hand.addComponent<Grenade_Thrower>();
  thrower->GrenadePrefab = &prefab("Bomb");
  thrower->throwForce = 5;
  // Lets the thrower run its first frame before the test reaches it through the static instance.
  frames(1);
  Grenade_Thrower::instance->ThrowGrenade();
  // The blast must come after frame 55 and no later than frame 65 from the throw, so this check
  // and the ones below close in on it from both sides.
  frames(55);
  EXPECT_FALSE(zombie.getComponent<HealthManager>()->IsDead());
  frames(10);
  EXPECT_EQ(gf::Log::count("BOOM!"), 1);
  EXPECT_EQ(gf::Log::count("Near by object ==>> Zombie(Clone)"), 1) << "its body, not each hit zone";
  EXPECT_TRUE(zombie.getComponent<HealthManager>()->IsDead());
}

}  // namespace
}  // namespace gf::game
