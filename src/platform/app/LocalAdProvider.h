#pragma once

#include "platform/app/AdService.h"

#include <memory>
#include <string>
#include <vector>

namespace gf {

// An advertising service that never touches the network: loads complete after
// `loadDelay` seconds, a full-screen advert is a placeholder that stays up for
// `showDuration` seconds and then closes by itself, and a rewarded video pays
// `reward` just before it closes. Timing runs on the unscaled clock, since
// adverts show while the game is paused. It can be told to fail every load.
//
// Event order: load -> loaded (or failedToLoad with `failMessage`);
// interstitial show -> opening ... closed; rewarded video show -> opening,
// started ... rewarded, closed. Showing something not loaded does nothing.
// A shown advert is used up: it must be loaded again before the next showing.
class LocalAdProvider : public AdService {
 public:
  struct Settings {
    float loadDelay = 1.0f;
    float showDuration = 3.0f;
    AdReward reward{"coins", 100};
  };

  explicit LocalAdProvider(World& world);
  LocalAdProvider(World& world, Settings settings);
  ~LocalAdProvider() override;

  std::shared_ptr<BannerView> createBanner(const std::string& unitId, AdPosition position) override;
  std::shared_ptr<InterstitialAd> createInterstitial(const std::string& unitId) override;
  RewardBasedVideoAd& rewardBasedVideo() override;
  bool fullScreenShowing() const override;

  Settings& settings();
  // Every load from now on fails with `message` (true) or succeeds (false).
  void setFailLoads(bool fail, std::string message = "No fill");
  // A rewarded video closed from now on pays (true) or is closed early without a reward (false).
  void setGrantRewards(bool grant);
  // The player taps the advert on the screen: it reports leaving the application.
  void clickThrough();
  // The player closes the full-screen advert now (a rewarded video closed early pays nothing).
  void closeFullScreen();

  // What the last loads asked for, newest last (for tests and the inspector).
  const std::vector<AdRequest>& requests() const;
  // Label the renderer shows on the placeholder ("Interstitial", "Rewarded video"), empty when none.
  std::string fullScreenLabel() const;
  // Banners that are loaded and visible, for the renderer.
  std::vector<std::shared_ptr<BannerView>> visibleBanners() const;

  void beforeFrame() override;

  struct State;

 private:
  // Shared with the advert objects, which the game may keep longer than the provider.
  std::shared_ptr<State> state_;
};

}  // namespace gf
