/*
 * Checks what the weapon effect components produce when fired: casings from the two guns, grenades
 * from the two launchers, and the muzzle flash. The fixture builds one weapon with a spawn point,
 * an aim point and a template called "Casing". A test adds the component, wires its public fields
 * and calls its action directly. The thrown copy is then looked up by name, and two frames let
 * physics turn the impulse into a velocity that can be compared.
 */
#include "game/weapons/ParticleSystemGrenadeHand.h"
#include "game/weapons/ParticleSystemGun.h"
#include "game/weapons/ParticleSystemShootGun.h"

#include "WeaponWorld.h"
#include "platform/core/Transform.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Rigidbody.h"

#include <glm/geometric.hpp>

namespace gf::game {
namespace {

class WeaponEffectsTest : public testing::WeaponWorld {
 protected:
  WeaponEffectsTest() {
    weapon = &world.createObject("Weapon");
    spawn = &world.createObject("Spawn", weapon);
    spawn->transform().setPosition({0.1f, 1, 0.3f});
    spawn->transform().setEulerAngles({0, 90, 0});
    aimPoint = &world.createObject("Aim", weapon);
    aimPoint->transform().setPosition({1.1f, 1.5f, 0.3f});
    prefab = &world.createTemplate("Casing");
    prefab->addComponent<gf::Rigidbody>();
    muzzleFlash = world.createObject("Flash", weapon).addComponent<gf::ParticleSystem>();
    muzzleFlash->stop();  // it played on creation
    muzzleFlash->clear();
  }

  // Instantiating a template appends "(Clone)" to its name, so this text must follow the template
  // name set in the constructor. The result is null when no such copy exists.
  gf::GameObject* copy() const { return world.find("Casing(Clone)"); }

  gf::GameObject* weapon;
  gf::GameObject* spawn;
  gf::GameObject* aimPoint;
  gf::GameObject* prefab;
  gf::ParticleSystem* muzzleFlash;
};

TEST_F(WeaponEffectsTest, TheMuzzleEffectPlaysOnlyWhenSwitchedOn) {
  auto* gun = weapon->addComponent<ParticleSystemGun>();
  gun->PartSystem = muzzleFlash;
  gun->PlayParticleSystem();
  EXPECT_FALSE(muzzleFlash->isEmitting());
  gun->EnableParticleSystem = true;
  gun->PlayParticleSystem();
  EXPECT_TRUE(muzzleFlash->isEmitting());
}

TEST_F(WeaponEffectsTest, ACasingLeavesTheSpawnPointPushedTowardsTheAimPoint) {
  for (bool shotgun : {false, true}) {
    SCOPED_TRACE(shotgun);
    ParticleSystemGun* gun =
        shotgun ? weapon->addComponent<ParticleSystemShootGun>() : weapon->addComponent<ParticleSystemGun>();
    gun->newPositionBuh = spawn;
    gun->movePositionBuh = aimPoint;
    gun->newBush = prefab;
    gun->deltaForce = 2;
    gun->ParticleSystemAction();
    gf::GameObject* casing = copy();
    ASSERT_NE(casing, nullptr);
    EXPECT_NEAR(glm::distance(casing->transform().position(), spawn->transform().position()), 0, 1e-5f);
    EXPECT_NEAR(glm::dot(casing->transform().forward(), spawn->transform().forward()), 1, 1e-5f);
    // An impulse on a 1 kg body is its velocity change.
    frames(2);
    // The offset from spawn to aim point is (1, 0.5, 0), and times a deltaForce of 2 it gives (2,
    // 1, 0). The push therefore grows with the distance: a unit direction would give about 1.79
    // along x and miss the tolerance.
    const glm::vec3 v = casing->getComponent<gf::Rigidbody>()->velocity;
    EXPECT_NEAR(v.x, 2.0f, 0.05f);
    EXPECT_GT(v.y, 0.5f) << "thrown up towards the aim point, then falling";
    // copy() searches by name, so a casing left over from the first pass could be taken for the
    // one of the second. The extra frame lets the removals finish.
    world.destroy(casing);
    world.destroy(gun);
    frames(1);
  }
}

TEST_F(WeaponEffectsTest, TheShotgunShowsTheThrowLineEachPhysicsStep) {
  auto* gun = weapon->addComponent<ParticleSystemShootGun>();
  gun->newPositionBuh = spawn;
  gun->movePositionBuh = aimPoint;
  frames(2);
  ASSERT_EQ(gun->debugLines().size(), 1u);
  EXPECT_EQ(gun->debugLines()[0].to, aimPoint->transform().position());
}

TEST_F(WeaponEffectsTest, AGrenadeLeavesTheMuzzleAlongItsForwardAxis) {
  for (bool hand : {false, true}) {
    SCOPED_TRACE(hand);
    ParticleSystemGrenade* launcher = hand ? weapon->addComponent<ParticleSystemGrenadeHand>()
                                           : weapon->addComponent<ParticleSystemGrenade>();
    launcher->newPositionEndGun = spawn;
    launcher->Grenade = prefab;
    launcher->deltaForce = 3;
    launcher->ParticleSystemAction();
    gf::GameObject* grenade = copy();
    ASSERT_NE(grenade, nullptr);
    gf::Rigidbody* body = grenade->getComponent<gf::Rigidbody>();
    // Gravity is switched off before the first frame, so the whole velocity comes from the launch
    // impulse and can be compared with the forward axis times 3.
    body->useGravity = false;
    frames(2);
    EXPECT_NEAR(glm::distance(body->velocity, spawn->transform().forward() * 3.0f), 0, 0.05f);
    world.destroy(grenade);
    world.destroy(launcher);
    frames(1);
  }
}

TEST_F(WeaponEffectsTest, MissingTemplatesAndPointsAreReportedAndNothingIsSpawned) {
  auto* gun = weapon->addComponent<ParticleSystemGun>();
  gun->newPositionBuh = spawn;
  gun->ParticleSystemAction();
  EXPECT_EQ(gf::Log::count("has no movePositionBuh"), 1);
  // Supplying the aim point lets the second call get past the first check and reach the missing
  // template.
  gun->movePositionBuh = aimPoint;
  gun->ParticleSystemAction();
  EXPECT_EQ(gf::Log::count("no newBush template"), 1);
  auto* launcher = weapon->addComponent<ParticleSystemGrenade>();
  launcher->newPositionEndGun = spawn;
  launcher->Grenade = &world.createTemplate("Dud");
  launcher->ParticleSystemAction();
  EXPECT_EQ(gf::Log::count("has no Rigidbody"), 1);
  EXPECT_EQ(copy(), nullptr);
  auto* flashless = weapon->addComponent<ParticleSystemGrenadeHand>();
  flashless->EnableParticleSystem = true;
  flashless->PlayParticleSystem();
  EXPECT_EQ(gf::Log::count("has no PartSystem"), 1);
}

}  // namespace
}  // namespace gf::game
