/*
 * Checks how a new profile is filled in and how a gun slot is unlocked, with an in-memory
 * preference store standing behind the components. The fixture makes that store the current one
 * before each test, so whatever the components write through the preferences can be read back
 * directly. Log lines serve as evidence too, and their counts run from the clearing in SetUp.
 */
#include "game/menus/Guns_Level_Controller.h"
#include "game/profile/First_Time_Player_Setting.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/prefs/PreferenceStore.h"

#include <gtest/gtest.h>

namespace {

using gf::game::First_Time_Player_Setting;
using gf::game::Guns_Level_Controller;

class FirstRun : public ::testing::Test {
 protected:
  void SetUp() override {
    store = gf::PreferenceStore::openInMemory();
    gf::setCurrentPrefs(store.get());
    gf::Log::clear();
  }
  // Runs before the members are destroyed, so the global pointer does not outlive the store.
  void TearDown() override { gf::setCurrentPrefs(nullptr); }
  std::unique_ptr<gf::PreferenceStore> store;
  gf::World world;
};

TEST_F(FirstRun, ASetUpCutShortByAMissingControllerIsRedoneInFullNextTime) {
  auto* setting = world.createObject("Setting").addComponent<First_Time_Player_Setting>();
  world.step(1.f / 60.f);
  EXPECT_FALSE(store->hasKey("isPlayFirstTime")) << "the marker waits for a complete set-up";
  EXPECT_FALSE(store->hasKey("1_GunLevel"));
  EXPECT_EQ(gf::Log::count("no Guns_Level_Controller"), 1);

  store->setInt("Doller", 3);  // whatever the cut-short run left is overwritten
  world.createObject("Guns").addComponent<Guns_Level_Controller>();
  setting->FirstRunCheck();
  EXPECT_EQ(store->getInt("isPlayFirstTime"), 1);
  EXPECT_EQ(store->getInt("Doller"), 1000);
  EXPECT_EQ(store->getInt("1_GunLevel"), 1);
  EXPECT_FLOAT_EQ(store->getFloat("6_Recoil"), 0.4f);
  // One from the cut-short run and one from the call above.
  EXPECT_EQ(gf::Log::count("FIRST TIME USER....."), 2);

  // Zero is a value that another set-up would visibly turn back into 1000.
  store->setInt("Doller", 0);
  setting->FirstRunCheck();
  EXPECT_EQ(store->getInt("Doller"), 0) << "a set-up profile is never touched again";
}

TEST_F(FirstRun, UnlockGunWritesTheSlotFlagsOfAGunNumber) {
  auto* setting = world.createObject("Setting").addComponent<First_Time_Player_Setting>();
  // Gun numbers start at 1 and the stored slots at 0, so gun 3 writes the keys ending in 2; gun 0
  // below would be slot -1.
  setting->_UnlockGun(3, true, false);
  EXPECT_EQ(store->getString("IsBought2"), "True");
  EXPECT_EQ(store->getString("IsActive2"), "False");
  EXPECT_EQ(store->getInt("Purchase_Success2"), 1);
  EXPECT_EQ(gf::Log::count("index :  3/n IsBought : True/n IsActive : False"), 1);
  setting->_UnlockGun(0, true, true);
  EXPECT_FALSE(store->hasKey("IsBought-1"));
  EXPECT_EQ(gf::Log::count("Unlocked gun,...."), 2) << "logged even when the index is refused";
}

}  // namespace
