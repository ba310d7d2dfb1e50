/*
 * Exercises AdmobController in a real gf::World against a LocalAdProvider that takes 0.5 s to load
 * an ad and 1 s to show one. Simulated time moves only when run() steps the world, so the waits in
 * the tests are chosen against those two delays. Rewards are read back as the Doller and LIFE
 * preferences, which start at 1000 and 2 in an in-memory store. A test that must act before the
 * first step adds the component itself instead of calling controller().
 */
#include "game/ads/AdmobController.h"

#include "platform/app/LocalAdProvider.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/prefs/PreferenceStore.h"

#include <gtest/gtest.h>

namespace {

using gf::game::AdmobController;

class Ads : public ::testing::Test {
 protected:
  void SetUp() override {
    store = gf::PreferenceStore::openInMemory();
    gf::setCurrentPrefs(store.get());
    gf::LocalAdProvider::Settings s;
    s.loadDelay = 0.5f;
    s.showDuration = 1.f;
    ads = &world.addService<gf::LocalAdProvider>(s);
    gf::prefs().setInt("Doller", 1000);
    gf::prefs().setInt("LIFE", 2);
  }
  // Runs before the members are destroyed, so the current pointer is cleared while the store still
  // exists.
  void TearDown() override { gf::setCurrentPrefs(nullptr); }

  AdmobController& controller() {
    auto* c = world.createObject("Ads").addComponent<AdmobController>();
    run(1.f);  // start step, then every load completes
    return *c;
  }
  void run(float seconds) {
    // The extra step makes up for the truncated product: run(1.f) takes 61 steps, run(0.1f) takes
    // 7.
    for (int i = 0; i < static_cast<int>(seconds * 60) + 1; ++i) world.step(1.f / 60.f);
  }

  // Declared before world and therefore destroyed after it.
  std::unique_ptr<gf::PreferenceStore> store;
  gf::World world;
  gf::LocalAdProvider* ads = nullptr;
};

TEST_F(Ads, EveryLoadSendsTheSameRequest) {
  controller();
  ASSERT_EQ(ads->requests().size(), 3u) << "banner, interstitial and rewarded video";
  const gf::AdRequest& r = ads->requests().front();
  EXPECT_EQ(r.testDevices, (std::vector<std::string>{"SIMULATOR", "0123456789ABCDEF0123456789ABCDEF"}));
  EXPECT_EQ(r.keywords, (std::vector<std::string>{"game"}));
  EXPECT_EQ(r.childDirected, std::optional<bool>(false));
  EXPECT_EQ(r.extras, (std::vector<std::pair<std::string, std::string>>{{"color_bg", "9B30FF"}}));
  // Equality with the first request extends the literal checks above to the other two.
  for (const auto& other : ads->requests()) EXPECT_EQ(other, r);
}

TEST_F(Ads, AVideoPaysCoinsUnlessItWasStartedForALife) {
  AdmobController& c = controller();
  ASSERT_TRUE(c.rewardedVideoLoaded());
  c.ShowRewardBasedVideo();
  // Two seconds cover the 1 s show and the 0.5 s load of the next video, which the following block
  // needs.
  run(2.f);
  EXPECT_EQ(gf::prefs().getInt("Doller"), 1100);
  EXPECT_EQ(gf::prefs().getInt("LIFE"), 2);

  ASSERT_TRUE(c.rewardedVideoLoaded()) << "a new video is requested when one closes";
  c.is_Video_for_Life = true;
  c.ShowRewardBasedVideo();
  run(2.f);
  EXPECT_EQ(gf::prefs().getInt("LIFE"), 3);
  EXPECT_EQ(gf::prefs().getInt("Doller"), 1100);
  EXPECT_FALSE(c.is_Video_for_Life);

  c.ShowRewardBasedVideo();
  run(2.f);
  EXPECT_EQ(gf::prefs().getInt("Doller"), 1200) << "the flag was cleared, so coins again";
}

TEST_F(Ads, AVideoClosedEarlyKeepsTheLifeOfferForTheNextReward) {
  AdmobController& c = controller();
  gf::Log::clear();
  c.is_Video_for_Life = true;
  c.ShowRewardBasedVideo();
  // About 0.2 s into a 1 s show, so the reward is not yet due.
  run(0.2f);
  ads->closeFullScreen();  // the player skips it
  run(1.f);
  EXPECT_EQ(gf::prefs().getInt("LIFE"), 2);
  EXPECT_EQ(gf::prefs().getInt("Doller"), 1000);
  EXPECT_TRUE(c.is_Video_for_Life);
  EXPECT_EQ(gf::Log::count("HandleRewardBasedVideoClosed event received"), 1);

  ASSERT_TRUE(c.rewardedVideoLoaded());
  // The flag is still set from the skipped video, so this reward raises LIFE from 2 to 3 and
  // leaves the coins alone.
  c.ShowRewardBasedVideo();  // watched to the end, started from anywhere
  run(2.f);
  EXPECT_EQ(gf::prefs().getInt("LIFE"), 3);
  EXPECT_EQ(gf::prefs().getInt("Doller"), 1000);
}

TEST_F(Ads, UnitIdentifiersAreTrimmed) {
  auto* c = world.createObject("Ads").addComponent<AdmobController>();
  // Set before the first step, because the ad objects that take these ids are created during
  // run().
  c->androidInterstitial = "  interstitial-unit\t";
  c->androidBanner = " banner-unit ";
  run(0.1f);
  ASSERT_TRUE(c->interstitial && c->bannerView);
  EXPECT_EQ(c->interstitial->unitId(), "interstitial-unit");
  EXPECT_EQ(c->bannerView->unitId(), "banner-unit");
}

TEST_F(Ads, AVideoNotReadyPaysNothingAndSaysSo) {
  // Must come before controller(), which already runs the first loads.
  ads->setFailLoads(true);
  AdmobController& c = controller();
  gf::Log::clear();
  c.ShowRewardBasedVideo();
  run(2.f);
  EXPECT_EQ(gf::Log::count("Reward based video ad is not ready yet"), 1);
  EXPECT_EQ(gf::prefs().getInt("Doller"), 1000);
}

TEST_F(Ads, ControllersOfClosedScenesAreNeverPaidAgain) {
  for (int visit = 0; visit < 3; ++visit) {
    AdmobController& old = controller();
    world.destroy(&old.gameObject());
    run(0.1f);
  }
  AdmobController& c = controller();
  // One video adds 100 coins once; if the three destroyed controllers were paid too, the balance
  // would be 1400.
  c.ShowRewardBasedVideo();
  run(2.f);
  EXPECT_EQ(gf::prefs().getInt("Doller"), 1100);
}

TEST_F(Ads, AClosedInterstitialIsReplacedByAFreshOne) {
  AdmobController& c = controller();
  auto first = c.interstitial;
  ASSERT_TRUE(c.interstitialLoaded());
  c.ShowInterstitial();
  EXPECT_TRUE(ads->fullScreenShowing());
  // The show ends at about 1 s and the replacement needs another 0.5 s, so at 1.1 s it exists but
  // is not loaded; the 0.6 s below takes it past that point.
  run(1.1f);
  EXPECT_FALSE(ads->fullScreenShowing());
  EXPECT_NE(c.interstitial, first);
  EXPECT_FALSE(c.interstitialLoaded());
  c.ShowInterstitial();
  EXPECT_FALSE(ads->fullScreenShowing()) << "nothing to show until the new one has loaded";
  run(0.6f);
  EXPECT_TRUE(c.interstitialLoaded());
}

TEST_F(Ads, ShowBannerRequestsOneWhenThereIsNone) {
  auto* c = world.createObject("Ads").addComponent<AdmobController>();
  // No step has run yet, so the controller has not requested its own banner.
  EXPECT_FALSE(c->bannerView);
  c->ShowBanner();
  EXPECT_TRUE(c->bannerView);
}

}  // namespace
