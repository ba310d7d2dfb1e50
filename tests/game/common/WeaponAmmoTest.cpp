/*
 * Checks how WeaponAmmo moves rounds between the loaded count and the spare magazines.
 * BulletCounter takes a shot and loads by itself when the weapon is already empty; RechargeGun
 * reloads on request. Both set magazineEmpty when no spare is left, and from then on it blocks
 * RechargeGun but not BulletCounter.
 */
#include "game/common/WeaponAmmo.h"

#include "../weapons/WeaponWorld.h"

#include <limits>

namespace gf::game {
namespace {

class WeaponAmmoTest : public testing::WeaponWorld {
 protected:
  WeaponAmmo& ammo = *world.createObject("Pistol").addComponent<WeaponAmmo>();
};

TEST_F(WeaponAmmoTest, TenShotsEmptyTheWeaponAndAReloadPutsInAFreshMagazine) {
  // The tenth shot leaves 0 and touches no magazine; loading waits for the next shot or reload.
  for (int i = 0; i < 10; ++i) ammo.BulletCounter();
  EXPECT_EQ(ammo.bulletCount, 0);
  EXPECT_EQ(ammo.Magazine, 3);
  ammo.RechargeGun();
  EXPECT_EQ(ammo.bulletCount, 10);
  EXPECT_EQ(ammo.Magazine, 2);
  EXPECT_FALSE(ammo.magazineEmpty);
}

// One row per starting state: what a reload, or a shot, leaves behind.
struct Load {
  const char* what;
  int bullets, magazines, maximalBullet;
  bool oneBullet;
  int bulletsAfter, magazinesAfter;
  bool emptyAfter;
};

TEST_F(WeaponAmmoTest, Reloading) {
  for (const Load& c : {
           Load{"a magazine swap loses the bullets left", 4, 3, 10, false, 10, 2, false},
           Load{"a one-at-a-time loader gains one load", 5, 3, 1, true, 6, 2, false},
           Load{"no spare magazine", 4, 0, 10, false, 4, 0, true},
       }) {
    SCOPED_TRACE(c.what);
    ammo.bulletCount = c.bullets;
    ammo.Magazine = c.magazines;
    ammo.maximalBullet = c.maximalBullet;
    ammo.OneBullet = c.oneBullet;
    // All rows share one component and the flag never clears itself, so a value left by an earlier
    // row would block this reload.
    ammo.magazineEmpty = false;
    ammo.RechargeGun();
    EXPECT_EQ(ammo.bulletCount, c.bulletsAfter);
    EXPECT_EQ(ammo.Magazine, c.magazinesAfter);
    EXPECT_EQ(ammo.magazineEmpty, c.emptyAfter);
  }
}

TEST_F(WeaponAmmoTest, AShot) {
  for (const Load& c : {
           Load{"takes one bullet", 7, 2, 10, false, 6, 2, false},
           Load{"finding the weapon empty loads a magazine instead", 0, 2, 10, false, 10, 1, false},
           Load{"finding a one-at-a-time loader empty loads once", 0, 2, 1, true, 1, 1, false},
           Load{"finding everything empty marks the magazines empty", 0, 0, 10, false, 0, 0, true},
       }) {
    SCOPED_TRACE(c.what);
    ammo.bulletCount = c.bullets;
    ammo.Magazine = c.magazines;
    ammo.maximalBullet = c.maximalBullet;
    ammo.OneBullet = c.oneBullet;
    ammo.magazineEmpty = false;
    // On an empty weapon this call only loads and spends no round: the count becomes 10, not 9.
    ammo.BulletCounter();
    EXPECT_EQ(ammo.bulletCount, c.bulletsAfter);
    EXPECT_EQ(ammo.Magazine, c.magazinesAfter);
    EXPECT_EQ(ammo.magazineEmpty, c.emptyAfter);
  }
}

TEST_F(WeaponAmmoTest, AOneAtATimeLoaderLosesOneSpareLoadPerReload) {
  ammo.OneBullet = true;
  ammo.maximalBullet = 1;
  // Three loads take the count from 5 to 8, exactly this value, so no reload here goes beyond it.
  ammo.maximalBulletGun = 8;
  ammo.bulletCount = 5;
  ammo.Magazine = 6;
  for (int i = 1; i <= 3; ++i) {
    ammo.RechargeGun();
    EXPECT_EQ(ammo.bulletCount, 5 + i);
    EXPECT_EQ(ammo.Magazine, 6 - i);
  }
}

TEST_F(WeaponAmmoTest, OnceAReloadFindsNoMagazineReloadingStaysOffButShotsStillLoad) {
  ammo.Magazine = 0;
  ammo.bulletCount = 0;
  ammo.RechargeGun();
  ASSERT_TRUE(ammo.magazineEmpty);
  ammo.Magazine = 2;  // a pickup
  // The flag is tested before the magazine count, so the two new magazines go unused here.
  ammo.RechargeGun();
  EXPECT_EQ(ammo.bulletCount, 0);
  EXPECT_EQ(ammo.Magazine, 2);
  ammo.BulletCounter();
  EXPECT_EQ(ammo.bulletCount, 10);
  EXPECT_EQ(ammo.Magazine, 1);
  EXPECT_TRUE(ammo.magazineEmpty) << "once set it stays set";
}

TEST_F(WeaponAmmoTest, AHugeLoadIsHeldAtTheLargestCount) {
  ammo.OneBullet = true;
  // Adding a full load to this count would overflow int, so the sum has to be capped instead of
  // wrapping to a negative number.
  ammo.bulletCount = std::numeric_limits<int>::max() - 1;
  ammo.RechargeGun();
  EXPECT_EQ(ammo.bulletCount, std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace gf::game
