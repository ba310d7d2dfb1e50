#pragma once

#include "platform/app/AdService.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace gf::game {

// The game's one contact with the advertising service: a bottom banner, an
// interstitial between screens and the rewarded video that pays a life or
// coins. A fresh interstitial and video are requested after each showing.
class AdmobController : public Component {
  GF_COMPONENT(AdmobController, Component)
 public:
  static inline Ref<AdmobController> instance;

  std::shared_ptr<BannerView> bannerView;
  std::shared_ptr<InterstitialAd> interstitial;
  RewardBasedVideoAd* rewardBasedVideo = nullptr;  // owned by the service, which outlives every scene
  bool is_Video_for_Life = false;
  // Unit identifiers are settings of the published product.
  std::string androidInterstitial = "gravefire-interstitial-unit";
  std::string androidBanner;
  std::string rewardedVideoUnit = "gravefire-rewarded-video-unit";

  void awake() override;
  void start() override;
  void onDestroy() override;

  void RequestBanner();
  void RequestInterstitial();
  void InitRewardedVideo();
  void RequestRewardBasedVideo();
  static AdRequest CreateAdRequest();
  void ShowInterstitial();
  void ShowInterstitial(InterstitialAd* ad);
  void ShowRewardBasedVideo();
  void ShowBanner();
  void HideBanner();

  bool rewardedVideoLoaded() const;
  bool interstitialLoaded() const;

  void HandleAdLoaded();
  void HandleAdFailedToLoad(const std::string& message);
  void HandleAdOpened();
  void HandleAdClosed();
  void HandleAdLeftApplication();
  void HandleInterstitialLoaded();
  void HandleInterstitialFailedToLoad(const std::string& message);
  void HandleInterstitialOpened();
  void HandleInterstitialClosed();
  void HandleInterstitialLeftApplication();
  void HandleRewardBasedVideoLoaded();
  void HandleRewardBasedVideoFailedToLoad(const std::string& message);
  void HandleRewardBasedVideoOpened();
  void HandleRewardBasedVideoStarted();
  void HandleRewardBasedVideoClosed();
  void HandleRewardBasedVideoRewarded(const AdReward& reward);
  void HandleRewardBasedVideoLeftApplication();

  static void reflect(ClassBuilder<AdmobController>& c);

 private:
  AdService* service() const;
  template <class Ad>
  void attachAdEvents(Ad& ad, bool banner);

  // Handlers live exactly as long as this controller: a controller of a
  // closed scene must never be paid a reward again.
  std::vector<Subscription> bannerHandlers_;
  std::vector<Subscription> interstitialHandlers_;
  std::vector<Subscription> videoHandlers_;
};

}  // namespace gf::game
