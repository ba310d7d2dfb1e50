/*
 * Checks how the weapon manager fills its two slots and answers a request to switch. The fixture
 * hangs two inactive weapon objects under a holder, and the first frame finds them by name and
 * sets the slots, so the tests run one frame before they look. A switch is then asked for by
 * setting changeGun, and a later frame carries it out or leaves it pending.
 */
#include "game/weapons/WeaponManager.h"

#include "WeaponWorld.h"

namespace gf::game {
namespace {

class WeaponManagerTest : public testing::WeaponWorld {
 protected:
  WeaponManagerTest() {
    gf::GameObject& holder = world.createObject("WeaponManager");
    pistol = &world.createObject("Glock", &holder);
    shotgun = &world.createObject("M870", &holder);
    pistol->setActive(false);
    shotgun->setActive(false);
    manager = holder.addComponent<WeaponManager>();
  }

  gf::GameObject* pistol = nullptr;
  gf::GameObject* shotgun = nullptr;
  WeaponManager* manager = nullptr;
};

TEST_F(WeaponManagerTest, StartsWithThePistolShownWhileTheShotgunIsMarkedInHand) {
  // Adding the component is enough to set the shared instance; no frame has run yet.
  EXPECT_EQ(WeaponManager::instance.get(), manager);
  frames(1);
  EXPECT_EQ(manager->primaryWeapon, Weapon::Glock);
  EXPECT_EQ(manager->secondaryWeapon, Weapon::M870);
  EXPECT_EQ(manager->currentWeapon, Weapon::M870);
  EXPECT_EQ(manager->primaryWeaponGO.get(), pistol);
  EXPECT_EQ(manager->secondaryWeaponGO.get(), shotgun);
  EXPECT_TRUE(pistol->activeSelf());
  EXPECT_FALSE(shotgun->activeSelf());
}

TEST_F(WeaponManagerTest, ASwitchRequestTakesTheWeaponNotMarkedAndLeavesTheOtherShown) {
  frames(1);
  frames(10);
  EXPECT_EQ(manager->currentWeapon, Weapon::M870) << "nothing happens without a request";
  manager->changeGun = true;
  frames(1);
  EXPECT_EQ(manager->currentWeapon, Weapon::Glock);
  EXPECT_FALSE(manager->changeGun);
  manager->changeGun = true;
  frames(1);
  EXPECT_EQ(manager->currentWeapon, Weapon::M870);
  EXPECT_EQ(manager->currentWeaponGO.get(), shotgun);
  EXPECT_TRUE(shotgun->activeSelf());
  EXPECT_TRUE(pistol->activeSelf()) << "the weapon shown before is not put away";
}

TEST_F(WeaponManagerTest, AnEmptySlotIsNeverSwitchedTo) {
  frames(1);
  manager->primaryWeapon = Weapon::None;
  // With the shotgun marked, the request can lead only to the primary slot, which has just been
  // emptied.
  manager->currentWeapon = Weapon::M870;
  manager->changeGun = true;
  frames(1);
  EXPECT_EQ(manager->currentWeapon, Weapon::M870);
  EXPECT_TRUE(manager->changeGun) << "the request waits";
}

TEST_F(WeaponManagerTest, HasWeaponNamesTheTwoCarried) {
  frames(1);
  EXPECT_TRUE(manager->HasWeapon(Weapon::Glock));
  EXPECT_TRUE(manager->HasWeapon(Weapon::M870));
  EXPECT_FALSE(manager->HasWeapon(Weapon::AKM));
  EXPECT_FALSE(manager->HasWeapon(Weapon::MP5K));
  manager->secondaryWeapon = Weapon::AKM;
  EXPECT_TRUE(manager->HasWeapon(Weapon::AKM));
}

TEST_F(WeaponManagerTest, AMissingWeaponObjectIsReportedByName) {
  // The rename has to come before the first frame, because that is when the children are looked up
  // by name.
  shotgun->name = "Shotgun";
  frames(1);
  EXPECT_EQ(gf::Log::count("WeaponManager on 'WeaponManager' has no child object named \"M870\""), 1);
}

}  // namespace
}  // namespace gf::game
