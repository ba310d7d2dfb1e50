/*
 * Runs the local advert provider through loading, showing, rewarding and closing, and compares the
 * events it sends with an expected log. Time moves in frames of 0.1 s, and the provider answers
 * requests as the world steps, so a test requests, runs frames and then looks. The record helpers
 * turn every signal of an advert into a line of text, which checks order and absence at once. The
 * fixture owns the subscriptions, because a handler stays connected only while its Subscription
 * lives.
 */
#include "platform/app/LocalAdProvider.h"
#include "platform/core/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gf {
namespace {

class LocalAdProviderTest : public ::testing::Test {
 protected:
  World world;
  // Loading takes 0.5 s and a full-screen showing 2 s, which is 5 and 20 frames in the tests
  // below. The last setting is the reward that a completed video pays.
  LocalAdProvider& ads =
      world.addService<LocalAdProvider>(LocalAdProvider::Settings{0.5f, 2.f, {"coins", 100}});
  std::vector<std::string> log;
  // Declared last, so it is destroyed first: the handlers are disconnected before the log they
  // write to is gone.
  std::vector<Subscription> subs;

  // 1/10 s frames keep the counts readable.
  void frames(int n) {
    for (int i = 0; i < n; ++i) world.step(0.1f);
  }
  // The name is copied into each handler, since the reference is valid only during this call.
  void record(AdEvents& e, const std::string& who) {
    subs.push_back(e.loaded.connect([this, who] { log.push_back(who + " loaded"); }));
    subs.push_back(
        e.failedToLoad.connect([this, who](const std::string& m) { log.push_back(who + " failed: " + m); }));
    subs.push_back(e.opening.connect([this, who] { log.push_back(who + " opening"); }));
    subs.push_back(e.closed.connect([this, who] { log.push_back(who + " closed"); }));
    subs.push_back(e.leavingApplication.connect([this, who] { log.push_back(who + " left"); }));
  }
  void record(RewardBasedVideoAd& v) {
    subs.push_back(v.loaded.connect([this] { log.push_back("video loaded"); }));
    subs.push_back(
        v.failedToLoad.connect([this](const std::string& m) { log.push_back("video failed: " + m); }));
    subs.push_back(v.opening.connect([this] { log.push_back("video opening"); }));
    subs.push_back(v.started.connect([this] { log.push_back("video started"); }));
    subs.push_back(v.rewarded.connect([this](const AdReward& r) {
      log.push_back("video rewarded " + std::to_string(int(r.amount)) + " " + r.type);
    }));
    subs.push_back(v.closed.connect([this] { log.push_back("video closed"); }));
  }
};

TEST_F(LocalAdProviderTest, ServiceIsFoundThroughItsInterface) {
  EXPECT_EQ(AdService::of(world), &ads);
  // Services belong to one world, so another world finds none.
  World other;
  EXPECT_EQ(AdService::of(other), nullptr);
}

TEST_F(LocalAdProviderTest, InterstitialLoadsShowsAndClosesOnce) {
  auto ad = ads.createInterstitial("unit");
  record(ad->events, "inter");
  ad->show();  // not loaded: nothing
  ad->loadAd(AdRequest{});
  // Four frames make 0.4 s, just short of the load time, and the fifth completes it.
  frames(4);
  EXPECT_FALSE(ad->isLoaded());
  frames(1);
  EXPECT_TRUE(ad->isLoaded());
  ad->show();
  EXPECT_TRUE(ads.fullScreenShowing());
  EXPECT_EQ(ads.fullScreenLabel(), "Interstitial");
  frames(19);
  EXPECT_TRUE(ads.fullScreenShowing());
  frames(1);
  EXPECT_FALSE(ads.fullScreenShowing());
  EXPECT_FALSE(ad->isLoaded()) << "one showing per load";
  ad->show();
  frames(30);
  // The exact list also shows that the calls to show before loading and after closing sent no
  // event.
  EXPECT_EQ(log, (std::vector<std::string>{"inter loaded", "inter opening", "inter closed"}));
}

TEST_F(LocalAdProviderTest, RewardedVideoPaysBeforeItCloses) {
  auto& video = ads.rewardBasedVideo();
  record(video);
  video.loadAd(AdRequest{}, "video-unit");
  frames(5);
  ASSERT_TRUE(video.isLoaded());
  video.show();
  frames(20);
  EXPECT_EQ(log, (std::vector<std::string>{"video loaded", "video opening", "video started",
                                           "video rewarded 100 coins", "video closed"}));
  EXPECT_FALSE(video.isLoaded());
}

TEST_F(LocalAdProviderTest, VideoClosedEarlyOrWithoutRewardPaysNothing) {
  auto& video = ads.rewardBasedVideo();
  record(video);
  // The first video is closed after 0.3 s of its 2 s. The second runs to its end with rewards
  // switched off. Both must report closing, and neither may pay.
  for (int attempt = 0; attempt < 2; ++attempt) {
    video.loadAd(AdRequest{}, "video-unit");
    frames(5);
    video.show();
    if (attempt == 0) {
      frames(3);
      ads.closeFullScreen();
    } else {
      ads.setGrantRewards(false);
      frames(20);
    }
  }
  for (const auto& line : log) EXPECT_EQ(line.find("rewarded"), std::string::npos) << line;
  EXPECT_EQ(std::count(log.begin(), log.end(), "video closed"), 2);
}

TEST_F(LocalAdProviderTest, FailingLoadsReportTheMessage) {
  ads.setFailLoads(true, "offline");
  auto banner = ads.createBanner("b", AdPosition::Bottom);
  record(banner->events, "banner");
  auto& video = ads.rewardBasedVideo();
  record(video);
  banner->loadAd(AdRequest{});
  video.loadAd(AdRequest{}, "v");
  // Failure is awaited like a load: the frames have to run before the message is expected.
  frames(5);
  EXPECT_FALSE(banner->isLoaded());
  EXPECT_FALSE(video.isLoaded());
  video.show();
  EXPECT_FALSE(ads.fullScreenShowing());
  EXPECT_EQ(log, (std::vector<std::string>{"banner failed: offline", "video failed: offline"}));
  ads.setFailLoads(false);
  video.loadAd(AdRequest{}, "v");
  frames(5);
  EXPECT_TRUE(video.isLoaded());
}

TEST_F(LocalAdProviderTest, AdvertsShowWhileTheGameIsPaused) {
  // Loading follows real time, so it completes although game time stands still.
  world.time().timeScale = 0;
  auto ad = ads.createInterstitial("unit");
  ad->loadAd(AdRequest{});
  frames(5);
  EXPECT_TRUE(ad->isLoaded());
}

TEST_F(LocalAdProviderTest, ClosedHandlerMayRequestAFreshAdvert) {
  std::shared_ptr<InterstitialAd> current;
  std::vector<Subscription> keep;
  // A lambda cannot name itself, so it receives itself as an argument and can be called again from
  // the closed handler. It captures by reference, so everything it uses must outlive the
  // subscriptions.
  auto request = [&](auto& self) -> void {
    current = ads.createInterstitial("unit");
    keep.push_back(current->events.closed.connect([&] { self(self); }));
    current->loadAd(AdRequest{});
  };
  request(request);
  frames(5);
  // The closed handler replaces current while the first advert is still sending that event. This
  // second owner keeps the advert alive and lets the two be compared.
  auto first = current;
  first->show();
  frames(20);
  EXPECT_NE(current, first);
  // The new request was made in the frame that closed the first advert, so its own 0.5 s of
  // loading still lies ahead.
  EXPECT_FALSE(current->isLoaded());
  current->show();  // still loading: nothing
  EXPECT_FALSE(ads.fullScreenShowing());
  frames(5);
  EXPECT_TRUE(current->isLoaded());
}

TEST_F(LocalAdProviderTest, HandlersOfAGoneSubscriberNeverRun) {
  auto ad = ads.createInterstitial("unit");
  int loaded = 0;
  {
    Subscription sub = ad->events.loaded.connect([&] { ++loaded; });
    // The load is only requested here. The subscription ends with the block, before the loaded
    // event is sent.
    ad->loadAd(AdRequest{});
  }
  frames(5);
  EXPECT_TRUE(ad->isLoaded());
  EXPECT_EQ(loaded, 0);
}

TEST_F(LocalAdProviderTest, BannerShowsOnceLoadedUntilHidden) {
  auto banner = ads.createBanner("b", AdPosition::Bottom);
  banner->loadAd(AdRequest{});
  EXPECT_TRUE(ads.visibleBanners().empty());
  // Unlike an interstitial, a banner appears as soon as it is loaded, without a call to show.
  frames(5);
  EXPECT_EQ(ads.visibleBanners().size(), 1u);
  banner->hide();
  EXPECT_TRUE(ads.visibleBanners().empty());
  banner->show();
  EXPECT_EQ(ads.visibleBanners().size(), 1u);
  banner->destroy();
  EXPECT_TRUE(ads.visibleBanners().empty());
}

TEST_F(LocalAdProviderTest, ClickThroughReportsLeavingTheApplication) {
  auto ad = ads.createInterstitial("unit");
  record(ad->events, "inter");
  ad->loadAd(AdRequest{});
  frames(5);
  ad->show();
  ads.clickThrough();
  // Leaving is the newest event, so the click itself does not close the advert.
  EXPECT_EQ(log.back(), "inter left");
}

TEST(AdRequestBuilder, KeepsEveryStepInOrder) {
  // Each step returns something the next can be called on, and build delivers the finished
  // request. Two test devices are added so that their order can be checked.
  const AdRequest r = AdRequestBuilder()
                          .addTestDevice("SIMULATOR")
                          .addTestDevice("0123456789ABCDEF0123456789ABCDEF")
                          .addKeyword("game")
                          .tagForChildDirectedTreatment(false)
                          .addExtra("color_bg", "9B30FF")
                          .build();
  EXPECT_EQ(r.testDevices, (std::vector<std::string>{"SIMULATOR", "0123456789ABCDEF0123456789ABCDEF"}));
  EXPECT_EQ(r.keywords, std::vector<std::string>{"game"});
  EXPECT_EQ(r.childDirected, false);
  ASSERT_EQ(r.extras.size(), 1u);
  EXPECT_EQ(r.extras[0], (std::pair<std::string, std::string>{"color_bg", "9B30FF"}));
}

}  // namespace
}  // namespace gf
