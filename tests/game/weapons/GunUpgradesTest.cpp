/*
 * Checks how a gun's stored upgrade record and its stock of bullets change the gun when it is
 * taken into a level. The fixture builds a gun with known prefab values on an in-memory profile; a
 * test then writes a record or a stock, calls enter, and reads the results from WeaponAmmo and
 * GunControlSystem. The order matters, because GunUpgrades applies what it finds at the first
 * frame. The stock tests go on to fire and reload, and compare the magazine with the stored count.
 */
#include "game/weapons/GunUpgrades.h"

#include "WeaponWorld.h"
#include "game/common/WeaponAmmo.h"
#include "game/enemies/HealthManager.h"
#include "game/menus/Guns_Level_Controller.h"
#include "game/profile/First_Time_Player_Setting.h"
#include "game/weapons/GunControlSystem.h"
#include "platform/prefs/PreferenceStore.h"

#include <memory>

namespace gf::game {
namespace {

// A holder with one rifle-like gun (damage 35, 30 rounds, 4 spare
// magazines, reaching 80) on a profile set up as on a first run.
class GunUpgradesTest : public testing::WeaponWorld {
 protected:
  // The store becomes the current one before anything that works on the profile is called. The
  // Guns_Level_Controller is created here because storeRecord reaches it through its static
  // instance.
  GunUpgradesTest() : store_(gf::PreferenceStore::openInMemory()) {
    gf::setCurrentPrefs(store_.get());
    linkGunStatsToProfile();
    world.createObject("Guns").addComponent<Guns_Level_Controller>();
    world.createObject("Setting").addComponent<First_Time_Player_Setting>()->FirstRunCheck();
    holder = &world.createObject("WeaponHolder");
    gun = &world.createObject("AKM", holder);
    ammo = gun->addComponent<WeaponAmmo>();
    ammo->Magazine = 4;
    // Equal values make this a gun that loads whole magazines; the one-at-a-time test below sets
    // them apart (1 and 6).
    ammo->maximalBullet = ammo->maximalBulletGun = ammo->bulletCount = 30;
    hitTest = world.createObject("Muzzle", gun).addComponent<GunControlSystem>();
    hitTest->gunDamage = 35;
    hitTest->rangeshot = 80;
    hitTest->radius = 1.2f;
    hitTest->minRadius = 0.1f;
  }
  ~GunUpgradesTest() override { gf::setCurrentPrefs(nullptr); }

  // Takes the gun into a level: the upgrades apply at the first frame.
  void enter(int record, int bullets) {
    // Each call adds another GunUpgrades, so a test calls this once, after setting the gun's
    // fields. A bullets value of N ties the gun to the key Gun_N_Bullets, while 0 leaves it on its
    // own magazines.
    auto* upgrades = holder->addComponent<GunUpgrades>();
    upgrades->guns.push_back({gun, record, bullets});
    frames(1);
  }
  void storeRecord(int gun, int level, int damage, int magazine, int reload, int maxAmmo, int range,
                   int steady) {
    // The parameter gun is the record's number and hides the fixture's gun pointer. The fixed 0.6f
    // goes into every record written here, as no test varies it.
    Guns_Level_Controller::instance->Save_Value_On_Pref(gun, level, damage, magazine, reload, maxAmmo, range,
                                                        0.6f, steady);
  }
  gf::PreferenceStore& store() { return *store_; }

  std::unique_ptr<gf::PreferenceStore> store_;
  gf::GameObject* holder = nullptr;
  gf::GameObject* gun = nullptr;
  WeaponAmmo* ammo = nullptr;
  GunControlSystem* hitTest = nullptr;
};

TEST_F(GunUpgradesTest, AGunNeverUpgradedFightsAsItsPrefabSays) {
  enter(4, 0);
  EXPECT_EQ(hitTest->gunDamage, 35);
  EXPECT_FLOAT_EQ(hitTest->rangeshot, 80);
  EXPECT_FLOAT_EQ(hitTest->radius, 1.2f);
  EXPECT_EQ(ammo->maximalBulletGun, 30);
  EXPECT_EQ(ammo->bulletCount, 30);
  EXPECT_EQ(ammo->Magazine, 4);
}

// The rifle's record at level 5 (damage 30 of 20, magazine 35 of 30, range
// 300 of 100, one reload step, four max-ammo and four steadiness steps).
TEST_F(GunUpgradesTest, AnUpgradedGunScalesByItsRecordAndItsSteps) {
  storeRecord(4, 5, 30, 35, 1, 4, 300, 4);
  enter(4, 0);
  EXPECT_EQ(hitTest->gunDamage, 53);  // 35 x 1.5, rounded
  // The prefab's reach grows by the ratio of the record: 80 x 300 / 100 = 240.
  EXPECT_FLOAT_EQ(hitTest->rangeshot, 240);
  EXPECT_EQ(ammo->maximalBulletGun, 35);
  EXPECT_EQ(ammo->maximalBullet, 35);
  EXPECT_EQ(ammo->bulletCount, 35);
  EXPECT_EQ(ammo->Magazine, 4 + 4) << "a spare magazine per max-ammo step";
  EXPECT_NEAR(hitTest->radius, 1.2f * (1 - 4 * 0.08f), 1e-5);
  EXPECT_NEAR(hitTest->minRadius, 0.1f * (1 - 4 * 0.08f), 1e-5);
}

TEST_F(GunUpgradesTest, AnUpgradedGunKillsInFewerHits) {
  auto hitsToKill = [&](int damage) {
    // A fresh target for each call keeps the damage of one count out of the next; the limit of 10
    // ends the loop should the target not die.
    gf::GameObject& zombie = world.createObject("Zombie");
    auto* health = zombie.addComponent<HealthManager>();
    int hits = 0;
    while (!health->IsDead() && hits < 10) {
      health->ApplyDamage(static_cast<float>(damage));
      ++hits;
    }
    return hits;
  };
  EXPECT_EQ(hitsToKill(35), 3) << "the rifle as shipped";
  storeRecord(4, 5, 30, 35, 1, 4, 300, 4);
  enter(4, 0);
  // The upgraded damage is 53, so two hits deal 106, where two of the unupgraded 35 deal just 70
  // and a third is needed.
  EXPECT_EQ(hitsToKill(hitTest->gunDamage), 2);
}

TEST_F(GunUpgradesTest, AStockedGunLoadsFromTheStockAndEveryShotLeavesIt) {
  store().setInt("Gun_4_Bullets", 45);
  enter(4, 4);
  // The stock counts the loaded rounds too: of 45, 30 go into the gun and 15 stay spare. Those 15
  // make one more load, although it is not a full one.
  EXPECT_EQ(ammo->bulletCount, 30);
  EXPECT_EQ(ammo->spareBullets(), 15);
  EXPECT_EQ(ammo->Magazine, 1);
  for (int i = 0; i < 5; ++i) ammo->BulletCounter();
  EXPECT_EQ(store().getInt("Gun_4_Bullets"), 40) << "written at each shot";
  // A reload keeps the rounds still in the magazine and takes only what the
  // stock holds, read at that moment.
  store().setInt("Gun_4_Bullets", 28);
  ammo->RechargeGun();
  // After five shots 25 rounds are loaded, and the stock now says 28 in all, so the reload adds 3
  // and leaves nothing spare.
  EXPECT_EQ(ammo->bulletCount, 28);
  EXPECT_EQ(ammo->Magazine, 0);
  for (int i = 0; i < 28; ++i) ammo->BulletCounter();
  EXPECT_EQ(store().getInt("Gun_4_Bullets"), 0);
  ammo->BulletCounter();
  EXPECT_TRUE(ammo->magazineEmpty);
  EXPECT_EQ(store().getInt("Gun_4_Bullets"), 0) << "never below nothing";
}

TEST_F(GunUpgradesTest, AStockShorterThanAMagazineLoadsWhatThereIs) {
  struct Case {
    int stock, loaded, spareLoads;
  };
  // Spare loads are rounded up: 61 rounds leave 31 after the first 30, which makes 2 loads, the
  // second of a single round. Exactly 30 leaves none.
  for (const Case& c : {Case{0, 0, 0}, Case{7, 7, 0}, Case{30, 30, 0}, Case{61, 30, 2}}) {
    SCOPED_TRACE(c.stock);
    // Starts each case from a full magazine, so that a short stock has to lower the count and not
    // merely leave it alone.
    ammo->bulletCount = 30;
    store().setInt("Gun_4_Bullets", c.stock);
    ammo->useStock("Gun_4_Bullets");
    EXPECT_EQ(ammo->bulletCount, c.loaded);
    EXPECT_EQ(ammo->Magazine, c.spareLoads);
  }
}

TEST_F(GunUpgradesTest, TheUnlimitedPistolNeverTouchesAStock) {
  // Set before enter, so the flag is already there when the stock would be taken up. The stock of
  // 5 is smaller than the 8 shots, yet it stays at 5 while the magazine drops from 30 to 22.
  ammo->Unlimited = true;
  store().setInt("Gun_2_Bullets", 5);
  enter(1, 2);
  for (int i = 0; i < 8; ++i) ammo->BulletCounter();
  EXPECT_EQ(store().getInt("Gun_2_Bullets"), 5);
  EXPECT_EQ(ammo->bulletCount, 22);
}

TEST_F(GunUpgradesTest, AOneAtATimeLoaderStopsAtItsCapacity) {
  ammo->OneBullet = true;
  // Here maximalBullet is what one reload adds and maximalBulletGun is what the gun holds. With 6
  // of 60 loaded, 54 are spare, and a reload of the full gun must not make it 7.
  ammo->maximalBullet = 1;
  ammo->maximalBulletGun = 6;
  ammo->bulletCount = 6;
  store().setInt("Gun_2_Bullets", 60);
  enter(2, 2);
  EXPECT_EQ(ammo->spareBullets(), 54);
  ammo->RechargeGun();
  EXPECT_EQ(ammo->bulletCount, 6);
}

}  // namespace
}  // namespace gf::game
