/*
 * Fires the guns that placeWeapon builds at a real zombie prefab and checks damage, ammunition and
 * thrown objects. The fixture sets up a holder at eye height and a zombie template; the tests
 * place a weapon under the holder, run some frames so it is ready, then act through the fire
 * click, an animator trigger or a direct reload. Shots are judged by the zombie's remaining
 * health, reloads by WeaponAmmo, and the grenade by the clone that appears in the world.
 */
#include "content/templates/Templates.h"
#include "content/weapons/Guns.h"

#include <stdexcept>
#include "WeaponWorld.h"
#include "game/common/WeaponAmmo.h"
#include "game/enemies/HealthManager.h"
#include "game/weapons/GunControlBehavior.h"
#include "game/weapons/GunControlSystem.h"
#include "game/weapons/ParticleSystemShootGun.h"
#include "platform/anim/AnimationService.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioService.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"

namespace gf::game {
namespace {

struct Gun {
  const char* name;
  float damage;
};

class GunsTest : public testing::WeaponWorld {
 protected:
  GunsTest() {
    world.addService<gf::AnimationService>();
    world.addService<gf::AudioService>();
    gf::GameObject& eyes = world.createObject("FirstPersonCharacter");
    eyes.transform().setPosition({0, 1.1f, 0});
    holder = &world.createObject("WeaponHolder", &eyes);
    zombieTemplate = gf::content::buildZombieTemplate(world);
    // GoogleTest's ASSERT macros cannot be used in a constructor, since they return from the
    // function; an exception here is reported as a failure of the test.
    if (!zombieTemplate) throw std::runtime_error("the zombie prefab is refused");
  }

  gf::GameObject* holder;
  gf::GameObject* zombieTemplate;
};

// The damage is compared with what a zombie of 100 health loses to one shot, so the Glock has to
// leave 75 and the SniperRifle 10.
const Gun kGuns[] = {
    {"Glock", 25}, {"AKM", 35}, {"MP5K", 20}, {"M870", 60}, {"SniperRifle", 90},
};

// The game fires from code at the gun's own rate; the fire animation is the
// arms' kick, so holding it must not fire on its own (a second round per shot).
TEST_F(GunsTest, EveryGunHitsWhatItAimsAtWithItsOwnDamageAndItsKickFiresNothing) {
  for (const Gun& g : kGuns) {
    SCOPED_TRACE(g.name);
    gf::GameObject* built = gf::content::placeWeapon(world, *holder, g.name);
    ASSERT_NE(built, nullptr);
    gf::GameObject& gun = *built;
    EXPECT_EQ(gun.name, g.name);
    gf::GameObject* zombie = world.instantiate(*zombieTemplate, {0.2f, 0, 4}, glm::quat(1, 0, 0, 0));
    frames(20);
    auto* health = zombie->getComponent<HealthManager>();
    gun.getComponent<GunControlBehavior>()->_Ch_FireClick();
    frames(1);
    EXPECT_FLOAT_EQ(health->health, 100 - g.damage);

    auto* ammo = gun.getComponent<WeaponAmmo>();
    // Read after the real shot, so the comparison covers just the animation started on the next
    // line.
    const int before = ammo->bulletCount;
    gun.getComponent<gf::Animator>()->setTrigger("Shot");
    frames(30);
    EXPECT_EQ(ammo->bulletCount, before);
    // Both go before the next gun is placed, so that its shot cannot meet the previous zombie; the
    // extra frame lets the removal take effect.
    world.destroy(zombie);
    world.destroy(&gun);
    frames(1);
  }
}

TEST_F(GunsTest, TheShotgunLoadsOneShellPerReloadUpToItsCapacity) {
  gf::GameObject* shotgun = gf::content::placeWeapon(world, *holder, "M870");
  ASSERT_NE(shotgun, nullptr);
  gf::GameObject& gun = *shotgun;
  auto* ammo = gun.getComponent<WeaponAmmo>();
  EXPECT_TRUE(ammo->OneBullet);
  EXPECT_EQ(ammo->maximalBulletGun, ammo->bulletCount) << "delivered full";
  // Makes room in the tube, as a reload of a full gun would add nothing. One reload then takes the
  // count from 2 to 3 and uses one unit of Magazine, which here stands for a single shell.
  ammo->bulletCount = 2;
  const int spare = ammo->Magazine;
  ammo->RechargeGun();
  EXPECT_EQ(ammo->bulletCount, 3);
  EXPECT_EQ(ammo->Magazine, spare - 1);
  EXPECT_NE(gun.getComponent<ParticleSystemShootGun>(), nullptr);
}

TEST_F(GunsTest, TheThrowAnimationThrowsOneGrenadeForwardAndUp) {
  gf::GameObject* grenadeHands = gf::content::placeWeapon(world, *holder, "Hands_Grenade");
  ASSERT_NE(grenadeHands, nullptr);
  gf::GameObject& hands = *grenadeHands;
  frames(40);  // taken out
  hands.getComponent<gf::Animator>()->setTrigger("Throw");
  frames(40);
  std::vector<gf::GameObject*> thrown;
  for (gf::GameObject* g : world.allObjects())
    if (g->name == "HandGrenade(Clone)") thrown.push_back(g);
  // Exactly one clone shows that the animation released a grenade and did not release a second one
  // within the 40 frames.
  ASSERT_EQ(thrown.size(), 1u);
  const glm::vec3 v = thrown[0]->getComponent<gf::Rigidbody>()->velocity;
  // The holder faces along +z, so forward speed shows up in z and the upward part of the throw in
  // y.
  EXPECT_GT(v.z, 8);
  EXPECT_GT(v.y, 0) << "still rising shortly after the release";
  EXPECT_EQ(gf::Log::count("GunControlBehavior"), 0) << "a throw needs no hit test";
}

}  // namespace
}  // namespace gf::game
