/*
 * Plays out thrown bombs, exploding props and the flash of an explosion in a small world and
 * checks what they do to the bodies around them. A blast is followed through its log line, the
 * health it takes, the push it gives and the removal of its source. Damage can be read at once,
 * but the push only shows after further frames. Most effects depend on time, so the number of
 * frames between two checks is part of what is tested.
 */
#include "game/weapons/ExplosionFlash.h"
#include "game/weapons/Grenade_Script.h"
#include "game/weapons/Grenade_Thrower.h"
#include "game/weapons/Props_Scripts.h"

#include "ExplosivesWorld.h"
#include "platform/render/Light.h"

#include <glm/geometric.hpp>

namespace gf::game {
namespace {

class BombAndPropsTest : public testing::ExplosivesWorld {};

TEST_F(BombAndPropsTest, TheThrowerSendsABombCopyAlongItsForwardAxisAtThrowForce) {
  gf::GameObject& hand = world.createObject("Thrower");
  hand.transform().setPosition({1, 1.5f, 2});
  hand.transform().setEulerAngles({-30, 90, 0});
  auto* thrower = hand.addComponent<Grenade_Thrower>();
  EXPECT_EQ(Grenade_Thrower::instance.get(), thrower);
  thrower->throwForce = 12;
  gf::GameObject& bombTemplate = world.createTemplate("Bomb");
  // A mass other than 1 tells a velocity change from an impulse: an impulse of 12 would give this
  // bomb a speed of only 4.
  bombTemplate.addComponent<gf::Rigidbody>()->mass = 3;
  thrower->GrenadePrefab = &bombTemplate;
  thrower->ThrowGrenade();
  gf::GameObject* bomb = world.find("Bomb(Clone)");
  ASSERT_NE(bomb, nullptr);
  EXPECT_NEAR(glm::distance(bomb->transform().position(), hand.transform().position()), 0, 1e-5f);
  // Both are unit vectors, so a dot product of 1 means that they point the same way.
  EXPECT_NEAR(glm::dot(bomb->transform().forward(), hand.transform().forward()), 1, 1e-5f);
  EXPECT_NEAR(glm::distance(velocity(*bomb), hand.transform().forward() * 12.f), 0, 1e-4f)
      << "a velocity change: the bomb's mass does not matter";
}

TEST_F(BombAndPropsTest, ATimedBombGoesOffOnceAfterItsFuseAndHurtsTheZombiesInRange) {
  Sound_Manager& music = musicPlayer();
  gf::GameObject& zombie = bodyAt("Zombie(Clone)", {3, 0, 0});
  gf::GameObject& bomb = world.createObject("Bomb");
  auto* script = bomb.addComponent<Grenade_Script>();
  script->ExpolosionEffect = blast;
  frames(59);
  EXPECT_EQ(gf::Log::count("BOOM!"), 0);
  frames(1);  // one second of frames
  EXPECT_EQ(gf::Log::count("BOOM!"), 1);
  EXPECT_EQ(music.SFXAudio->clip, music.SFX[2]) << "the explosion effect of the music player";
  // These bodies start with 250 health, so one blast takes 100.
  EXPECT_FLOAT_EQ(health(zombie), 150);
  EXPECT_EQ(gf::Log::count("Near by object ==>> Zombie(Clone)"), 1);
  EXPECT_EQ(world.find("Bomb"), nullptr);
  ASSERT_NE(blastCopy(), nullptr);
  EXPECT_EQ(blastCopy()->getComponentInChildren<gf::ParticleSystem>()->startSize, 1)
      << "the bomb's effect plays as it is";
  frames(2);
  EXPECT_GT(velocity(zombie).x, 0) << "pushed away from the bomb";
  // With the two frames above this makes 122, just past the 120 frames of 2 s. The later checks
  // also show that the blast does not repeat.
  frames(120);
  EXPECT_EQ(blastCopy(), nullptr) << "the effect goes 2 s after the blast";
  EXPECT_EQ(gf::Log::count("BOOM!"), 1);
  EXPECT_FLOAT_EQ(health(zombie), 150);
}

TEST_F(BombAndPropsTest, APropBlastReachesOnlyZombieNamedBodiesAndReportsOnesWithoutHealth) {
  musicPlayer();
  gf::GameObject& zombie = bodyAt("Zombie(Clone)", {2, 0, 0});
  // Built without a rigid body, while the dummy below has one but no health, so damage and push
  // can be told apart.
  gf::GameObject& bodiless = bodyAt("Zombie(Clone)", {-2, 0, 0}, false);
  gf::GameObject& crate = bodyAt("Crate", {0, 0, 2});
  gf::GameObject& healthless = bodyAt("ZombieDummy", {0, 0, -2}, true, false);
  gf::GameObject& prop = world.createObject("Barrel");
  auto* props = prop.addComponent<Props_Scripts>();
  props->ExpolosionEffect = blast;
  frames(1);
  props->Explode();
  EXPECT_EQ(gf::Log::count("BOOM!!!!    PROPS....."), 1);
  // All four bodies are collected, the crate included; the name is looked at afterwards.
  EXPECT_EQ(props->colliders.size(), 4u);
  EXPECT_FLOAT_EQ(health(zombie), 150);
  EXPECT_FLOAT_EQ(health(bodiless), 250) << "no rigid body, no damage";
  EXPECT_FLOAT_EQ(health(crate), 250) << "not a zombie";
  EXPECT_EQ(gf::Log::count("'ZombieDummy' has no HealthManager"), 1);
  frames(2);
  // The push leads away from the prop at the origin: towards +x for the zombie at x = 2 and
  // towards -z for the dummy at z = -2.
  EXPECT_GT(velocity(zombie).x, 0);
  EXPECT_LT(velocity(healthless).z, 0) << "pushed all the same";
  EXPECT_EQ(velocity(crate), glm::vec3(0));
  EXPECT_EQ(world.find("Barrel"), nullptr);
}

TEST_F(BombAndPropsTest, ShotsWearAPropDownUntilItBlowsOnceAndSetsOffItsNeighbours) {
  musicPlayer();
  gf::GameObject& zombie = bodyAt("Zombie(Clone)", {2, 0, 0});
  auto barrel = [&](const char* name, glm::vec3 at) -> Props_Scripts& {
    gf::GameObject& prop = world.createObject(name);
    prop.transform().setPosition(at);
    prop.addComponent<gf::BoxCollider>()->size = {0.6f, 0.9f, 0.6f};
    auto* p = prop.addComponent<Props_Scripts>();
    p->ExpolosionEffect = blast;
    // Shots of 25 leave 15 after the first, and the second uses up the rest.
    p->durability = 40;
    return *p;
  };
  Props_Scripts& first = barrel("Barrel", {0, 0, 0});
  Props_Scripts& near = barrel("NearBarrel", {1, 0, 1});
  Props_Scripts& far = barrel("FarBarrel", {30, 0, 0});
  // The props are destroyed during the test, so their fate is read through references that turn
  // false, not through the objects themselves.
  const gf::Ref<gf::GameObject> nearRef(&near.gameObject()), farRef(&far.gameObject());
  frames(1);
  first.TakeHit(25);
  EXPECT_EQ(gf::Log::count("BOOM!!!!    PROPS....."), 0) << "one pistol shot is not enough";
  first.TakeHit(25);
  first.TakeHit(25);
  // Sets the blast off directly, without wear, and still must not cause a second one.
  first.Explode();
  EXPECT_EQ(gf::Log::count("BOOM!!!!    PROPS....."), 1) << "it goes off once";
  EXPECT_FLOAT_EQ(health(zombie), 150);
  // The neighbour's blast is delayed: it still stands after 5 frames and is gone by 25.
  frames(5);
  EXPECT_TRUE(nearRef) << "the neighbour catches a moment later";
  frames(20);
  EXPECT_FALSE(nearRef);
  EXPECT_EQ(gf::Log::count("BOOM!!!!    PROPS....."), 2);
  // 250 less 100 for each of the two blasts.
  EXPECT_FLOAT_EQ(health(zombie), 50) << "both blasts reached the zombie";
  EXPECT_TRUE(farRef) << "out of range";
}

TEST_F(BombAndPropsTest, TheExplosionFlashGoesOutAfterItsLifetime) {
  gf::GameObject& effect = world.createObject("Flash");
  auto* light = effect.addComponent<gf::Light>();
  effect.addComponent<ExplosionFlash>()->timeLife = 0.3f;
  // The light is still on after 14 steps and goes out on the 15th, which fits steps of 0.02 s:
  // 0.28 s, then 0.3 s.
  steps(14);
  EXPECT_TRUE(light->enabled());
  steps(1);
  EXPECT_FALSE(light->enabled());
}

}  // namespace
}  // namespace gf::game
