/*
 * Follows the Glock through a complete shot: damage, hit effect, flash, report and casing, and
 * then the same pistol inside a copied player template. The fixture builds a small player
 * hierarchy with the pistol in its holder and a zombie in front, and lets it run for 15 frames.
 * The tests tell apart the fire click, which spends the shot, and the Shot trigger, which just
 * animates. Effects are counted by object name while frames pass, to see them appear and
 * disappear.
 */
#include "content/templates/Templates.h"
#include "content/weapons/Guns.h"

#include <stdexcept>
#include "WeaponWorld.h"
#include "game/common/WeaponAmmo.h"
#include "game/enemies/HealthManager.h"
#include "game/player/PlayerBehaviorListener.h"
#include "game/weapons/GunControlBehavior.h"
#include "game/weapons/GunControlSystem.h"
#include "game/weapons/ParticleSystemGun.h"
#include "platform/anim/AnimationService.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioService.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Transform.h"
#include "platform/render/Light.h"

namespace gf::game {
namespace {

class PistolTest : public testing::WeaponWorld {
 protected:
  // The holder hangs below a player with a PlayerBehaviorListener before the pistol is placed, so
  // the weapon has its parents in place from its first frame.
  PistolTest() {
    world.addService<gf::AnimationService>();
    world.addService<gf::AudioService>();
    // The player the arms answer to, as in a level.
    gf::GameObject& player = world.createObject("Player");
    player.addComponent<PlayerBehaviorListener>();
    gf::GameObject& eyes = world.createObject("FirstPersonCharacter", &player);
    eyes.transform().setPosition({0, 1.1f, 0});
    holder = &world.createObject("WeaponHolder", &eyes);
    pistol = gf::content::placeWeapon(world, *holder, "Glock");
    gf::GameObject* zombieTemplate = gf::content::buildZombieTemplate(world);
    if (!pistol || !zombieTemplate) throw std::runtime_error("the pistol or zombie prefab is refused");
    zombie = world.instantiate(*zombieTemplate, {0.2f, 0, 4}, glm::quat(1, 0, 0, 0));
    frames(15);  // the ring has been picked
  }

  // The match is exact, so a template named BulletHit and its spawned BulletHit(Clone) are counted
  // apart. Objects already marked for destruction are left out.
  int count(const std::string& name) const {
    int n = 0;
    for (gf::GameObject* g : world.allObjects())
      if (g->name == name && !g->isDestroying()) ++n;
    return n;
  }

  gf::GameObject* holder;
  gf::GameObject* pistol;
  gf::GameObject* zombie;
};

TEST_F(PistolTest, TheFireButtonShotHitsTheZombieInFrontAndFlashes) {
  pistol->getComponent<GunControlBehavior>()->_Ch_FireClick();
  frames(1);
  EXPECT_FLOAT_EQ(zombie->getComponent<HealthManager>()->health, 75) << "one torso hit of 25";
  EXPECT_EQ(count("BulletHit(Clone)"), 1);
  EXPECT_TRUE(pistol->find("Muzzle/Flash")->getComponent<gf::Light>()->enabled());
  // 70 frames are a little over a second, enough for the hit effect to expire and the flash to go
  // out.
  frames(70);
  EXPECT_EQ(count("BulletHit(Clone)"), 0) << "the effect removes itself";
  EXPECT_FALSE(pistol->find("Muzzle/Flash")->getComponent<gf::Light>()->enabled());
  // The zombie complains of the missing level around it; the gun must not.
  for (const char* word : {"Glock", "GunControl", "ParticleSystem", "WeaponAmmo", "fp_glock", "gun."})
    EXPECT_EQ(gf::Log::count(word), 0) << word;
}

// The game fires from code (the fire button); the shot animation is the
// kick and the report only, so it must not fire a second round.
TEST_F(PistolTest, TheShotAnimationKicksAndSoundsButFiresNoSecondRound) {
  auto* ammo = pistol->getComponent<WeaponAmmo>();
  const int before = ammo->bulletCount;
  pistol->getComponent<gf::Animator>()->setTrigger("Shot");
  // A short wait, because the report has to be heard at the start of the animation; the 38 frames
  // after it let the kick play on before the ammunition and health are compared.
  frames(2);
  EXPECT_TRUE(pistol->getComponent<gf::AudioSource>()->isPlaying()) << "the report";
  frames(38);
  EXPECT_EQ(ammo->bulletCount, before);
  EXPECT_FLOAT_EQ(zombie->getComponent<HealthManager>()->health, 100);
  // The animation on its own throws no casing, so the one counted further down comes from the
  // direct call.
  EXPECT_EQ(count("Casing(Clone)"), 0);
  // The casing is the gun's second action, run by the fire path.
  pistol->getComponent<ParticleSystemGun>()->ParticleSystemAction();
  frames(1);
  EXPECT_EQ(count("Casing(Clone)"), 1);
  frames(200);
  EXPECT_EQ(count("Casing(Clone)"), 0);
}

TEST_F(PistolTest, CopiesOfAPlayerTemplateCarryAWorkingPistol) {
  // Built from templates down to the holder, so the pistol is placed into something that is itself
  // copied later. The fixture's own pistol stays in the world beside it.
  gf::GameObject& player = world.createTemplate("Player");
  gf::GameObject& eyes = world.createTemplate("FirstPersonCharacter", &player);
  gf::GameObject& hands = world.createTemplate("WeaponHolder", &eyes);
  ASSERT_NE(gf::content::placeWeapon(world, hands, "Glock"), nullptr);
  gf::GameObject* copy = world.instantiate(player, {0, 0.5f, 0}, glm::quat(1, 0, 0, 0));
  frames(15);
  gf::GameObject* gun = copy->find("FirstPersonCharacter/WeaponHolder/Glock");
  ASSERT_NE(gun, nullptr);
  auto* hitTest = gun->find("Muzzle")->getComponent<GunControlSystem>();
  // The aim object is the copy's own gun, which turns with the holder.
  EXPECT_EQ(hitTest->transfObj.get(), gun);
  EXPECT_EQ(gun->parent(), copy->find("FirstPersonCharacter/WeaponHolder"));
  EXPECT_EQ(gun->transform().localRotation, glm::quat(1, 0, 0, 0));
  ASSERT_NE(hitTest->ParticleHited.get(), nullptr);
  EXPECT_TRUE(hitTest->ParticleHited->isTemplate()) << "the scene's template, not a copy";
  // The fixture has already placed one Glock and this test places another and copies it, yet a
  // single BulletHit template exists. The hit effect is shared, not built again for each pistol.
  EXPECT_EQ(count("BulletHit"), 1) << "one template for every pistol of the scene";
  gun->getComponent<GunControlBehavior>()->_Ch_FireClick();
  frames(1);
  // The loss of 25 comes from the copy's click alone, as the fixture's pistol is not fired in this
  // test.
  EXPECT_FLOAT_EQ(zombie->getComponent<HealthManager>()->health, 75);
}

}  // namespace
}  // namespace gf::game
