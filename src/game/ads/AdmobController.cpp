/*
 * Requests a banner, an interstitial and a rewarded video from the installed advertising service,
 * logs their signals and pays out the video's reward. Each ad's handlers are connected before its
 * loading begins, so a signal sent during the load call still arrives. The connections sit in one
 * list per kind of ad, emptied before new ones are added and when the controller is destroyed.
 * Closing an interstitial or a video requests the next one.
 */
#include "game/ads/AdmobController.h"

#include "game/profile/ProfileKeys.h"
#include "game/tables/GameTables.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/prefs/PreferenceStore.h"

namespace gf::game {
namespace {

// Strips blanks and line ends round an ad unit id. For " ab" and a line end, first is 1 and last
// is 2, so two characters are kept; a string of blanks gives an empty one.
std::string trimmed(const std::string& s) {
  const auto first = s.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  const auto last = s.find_last_not_of(" \t\r\n");
  return s.substr(first, last - first + 1);
}

// Narrows to float for formatFloat. Only the log line uses the result, so the lost precision does
// not touch the payout.
std::string formatAmount(double amount) {
  return formatFloat(static_cast<float>(amount));
}

}  // namespace

// Logs the absence of a service here, so callers only need to return on null.
AdService* AdmobController::service() const {
  AdService* s = AdService::of(world());
  if (!s) Log::error("AdmobController: no advertising service is installed");
  return s;
}

// If several controllers exist, the last one to awake is the shared instance.
void AdmobController::awake() {
  instance = this;
}

// InitRewardedVideo has to come before RequestRewardBasedVideo, which refuses to load until the
// video pointer is set.
void AdmobController::start() {
  RequestBanner();
  RequestInterstitial();
  InitRewardedVideo();
  RequestRewardBasedVideo();
}

void AdmobController::onDestroy() {
  bannerHandlers_.clear();
  interstitialHandlers_.clear();
  videoHandlers_.clear();
}

// Builds a new request on each call, with the same settings for all three kinds of ad.
AdRequest AdmobController::CreateAdRequest() {
  return AdRequestBuilder()
      .addTestDevice("SIMULATOR")
      .addTestDevice("0123456789ABCDEF0123456789ABCDEF")
      .addKeyword("game")
      .tagForChildDirectedTreatment(false)
      .addExtra("color_bg", "9B30FF")
      .build();
}

// One body serves both ad types because their events have the same names; the flag picks the list
// and the handlers. It has to match the type passed in, or the ad would report to the other kind's
// handlers and empty their list.
template <class Ad>
void AdmobController::attachAdEvents(Ad& ad, bool banner) {
  auto& out = banner ? bannerHandlers_ : interstitialHandlers_;
  out.clear();
  Ref<AdmobController> self(this);
  // Each handler re-checks the controller: a signal may fire during the frame
  // in which it is being destroyed.
  auto guard = [self](void (AdmobController::*fn)()) {
    // Captures the reference and the method pointer by value, since the handler outlives this
    // call.
    return [self, fn] {
      if (auto* c = self.get()) (c->*fn)();
    };
  };
  // The same guard for signals that carry a message.
  auto guardText = [self](void (AdmobController::*fn)(const std::string&)) {
    return [self, fn](const std::string& m) {
      if (auto* c = self.get()) (c->*fn)(m);
    };
  };
  if (banner) {
    out.push_back(ad.events.loaded.connect(guard(&AdmobController::HandleAdLoaded)));
    out.push_back(ad.events.failedToLoad.connect(guardText(&AdmobController::HandleAdFailedToLoad)));
    out.push_back(ad.events.opening.connect(guard(&AdmobController::HandleAdOpened)));
    out.push_back(ad.events.closed.connect(guard(&AdmobController::HandleAdClosed)));
    out.push_back(ad.events.leavingApplication.connect(guard(&AdmobController::HandleAdLeftApplication)));
  } else {
    out.push_back(ad.events.loaded.connect(guard(&AdmobController::HandleInterstitialLoaded)));
    out.push_back(
        ad.events.failedToLoad.connect(guardText(&AdmobController::HandleInterstitialFailedToLoad)));
    out.push_back(ad.events.opening.connect(guard(&AdmobController::HandleInterstitialOpened)));
    out.push_back(ad.events.closed.connect(guard(&AdmobController::HandleInterstitialClosed)));
    out.push_back(
        ad.events.leavingApplication.connect(guard(&AdmobController::HandleInterstitialLeftApplication)));
  }
}

void AdmobController::RequestBanner() {
  AdService* s = service();
  if (!s) return;
  // Replaces any earlier banner. If none is created the pointer stays null, and a later ShowBanner
  // tries again.
  bannerView = s->createBanner(trimmed(androidBanner), AdPosition::Bottom);
  if (!bannerView) return;
  attachAdEvents(*bannerView, true);
  bannerView->loadAd(CreateAdRequest());
}

void AdmobController::RequestInterstitial() {
  AdService* s = service();
  if (!s) return;
  interstitial = s->createInterstitial(trimmed(androidInterstitial));
  if (!interstitial) return;
  attachAdEvents(*interstitial, false);
  interstitial->loadAd(CreateAdRequest());
}

// Unlike the other two ads, the video belongs to the service and is only pointed at here. Clearing
// the handlers first lets this run again without connecting any of them twice.
void AdmobController::InitRewardedVideo() {
  AdService* s = service();
  if (!s) return;
  rewardBasedVideo = &s->rewardBasedVideo();
  videoHandlers_.clear();
  Ref<AdmobController> self(this);
  auto& v = *rewardBasedVideo;
  // The video's signals sit on the object itself and include started and rewarded, so
  // attachAdEvents does not fit. Handlers with an argument get their own lambdas below.
  auto on = [self](void (AdmobController::*fn)()) {
    return [self, fn] {
      if (auto* c = self.get()) (c->*fn)();
    };
  };
  videoHandlers_.push_back(v.loaded.connect(on(&AdmobController::HandleRewardBasedVideoLoaded)));
  videoHandlers_.push_back(v.failedToLoad.connect([self](const std::string& m) {
    if (auto* c = self.get()) c->HandleRewardBasedVideoFailedToLoad(m);
  }));
  videoHandlers_.push_back(v.opening.connect(on(&AdmobController::HandleRewardBasedVideoOpened)));
  videoHandlers_.push_back(v.started.connect(on(&AdmobController::HandleRewardBasedVideoStarted)));
  videoHandlers_.push_back(v.rewarded.connect([self](const AdReward& r) {
    if (auto* c = self.get()) c->HandleRewardBasedVideoRewarded(r);
  }));
  videoHandlers_.push_back(v.closed.connect(on(&AdmobController::HandleRewardBasedVideoClosed)));
  videoHandlers_.push_back(
      v.leavingApplication.connect(on(&AdmobController::HandleRewardBasedVideoLeftApplication)));
}

void AdmobController::RequestRewardBasedVideo() {
  // The pointer is null until InitRewardedVideo has found a service.
  if (!rewardBasedVideo) {
    Log::error("AdmobController: the rewarded video was requested before it was set up");
    return;
  }
  rewardBasedVideo->loadAd(CreateAdRequest(), trimmed(rewardedVideoUnit));
}

void AdmobController::ShowInterstitial() {
  ShowInterstitial(interstitial.get());
}

// A null or unloaded ad is skipped without a message, so callers need not check first.
void AdmobController::ShowInterstitial(InterstitialAd* ad) {
  if (ad && ad->isLoaded()) ad->show();
}

// A video that is not ready leaves a log line and is not requested from here.
void AdmobController::ShowRewardBasedVideo() {
  if (rewardBasedVideo && rewardBasedVideo->isLoaded())
    rewardBasedVideo->show();
  else
    Log::info("Reward based video ad is not ready yet");
}

// With no banner to show, this makes a new request, which also covers a first one that failed for
// want of a service.
void AdmobController::ShowBanner() {
  if (bannerView)
    bannerView->show();
  else
    RequestBanner();
}

void AdmobController::HideBanner() {
  if (bannerView) bannerView->hide();
}

// False before the video is set up as well as while it is still loading.
bool AdmobController::rewardedVideoLoaded() const {
  return rewardBasedVideo && rewardBasedVideo->isLoaded();
}

bool AdmobController::interstitialLoaded() const {
  return interstitial && interstitial->isLoaded();
}

void AdmobController::HandleAdLoaded() {
  Log::info("HandleAdLoaded event received.");
}
// A failed load is only logged, here and for the other two ads; none of these handlers asks again.
void AdmobController::HandleAdFailedToLoad(const std::string& message) {
  Log::info("HandleFailedToReceiveAd event received with message: " + message);
}
void AdmobController::HandleAdOpened() {
  Log::info("HandleAdOpened event received");
}
void AdmobController::HandleAdClosed() {
  Log::info("HandleAdClosed event received");
}
void AdmobController::HandleAdLeftApplication() {
  Log::info("HandleAdLeftApplication event received");
}
void AdmobController::HandleInterstitialLoaded() {
  Log::info("HandleInterstitialLoaded event received.");
}
void AdmobController::HandleInterstitialFailedToLoad(const std::string& message) {
  Log::info("HandleInterstitialFailedToLoad event received with message: " + message);
}
void AdmobController::HandleInterstitialOpened() {
  Log::info("HandleInterstitialOpened event received");
}
void AdmobController::HandleInterstitialClosed() {
  Log::info("HandleInterstitialClosed event received");
  // An interstitial is replaced once closed, so the next one is already loading before it is
  // wanted.
  RequestInterstitial();
}
void AdmobController::HandleInterstitialLeftApplication() {
  Log::info("HandleInterstitialLeftApplication event received");
}
void AdmobController::HandleRewardBasedVideoLoaded() {
  Log::info("HandleRewardBasedVideoLoaded event received");
}
void AdmobController::HandleRewardBasedVideoFailedToLoad(const std::string& message) {
  Log::info("HandleRewardBasedVideoFailedToLoad event received with message: " + message);
}
void AdmobController::HandleRewardBasedVideoOpened() {
  Log::info("HandleRewardBasedVideoOpened event received");
}
void AdmobController::HandleRewardBasedVideoStarted() {
  Log::info("HandleRewardBasedVideoStarted event received");
}
void AdmobController::HandleRewardBasedVideoClosed() {
  // Loads the next video into the same service object, so the handlers stay connected.
  RequestRewardBasedVideo();
  Log::info("HandleRewardBasedVideoClosed event received");
}
// The reward's own amount and type are only logged; what the player gets comes from the economy
// table. With 3 lives stored and video.lives at 2, for example, 5 are written back.
void AdmobController::HandleRewardBasedVideoRewarded(const AdReward& reward) {
  Log::info("HandleRewardBasedVideoRewarded event received for " + formatAmount(reward.amount) + " " +
            reward.type);
  auto& store = prefs();
  if (is_Video_for_Life) {
    store.setInt(keys::kLife, store.getInt(keys::kLife) + economy().video.lives);
    // The choice of lives holds for one reward: the next video pays coins unless the flag is set
    // again.
    is_Video_for_Life = false;
  } else {
    store.setInt(keys::kDoller, store.getInt(keys::kDoller) + economy().video.coins);
  }
}
void AdmobController::HandleRewardBasedVideoLeftApplication() {
  Log::info("HandleRewardBasedVideoLeftApplication event received");
}

void AdmobController::reflect(ClassBuilder<AdmobController>& c) {
  // ShowInterstitial has two overloads, so its entry needs the cast to pick the one without a
  // parameter. The bannerVisible property reads false when there is no banner.
  c.staticRef("instance", &instance)
      .field("is_Video_for_Life", &AdmobController::is_Video_for_Life)
      .field("androidInterstitial", &AdmobController::androidInterstitial)
      .field("androidBanner", &AdmobController::androidBanner)
      .field("rewardedVideoUnit", &AdmobController::rewardedVideoUnit)
      .property("rewardedVideoLoaded", [](AdmobController& a) { return Value(a.rewardedVideoLoaded()); })
      .property("interstitialLoaded", [](AdmobController& a) { return Value(a.interstitialLoaded()); })
      .property("bannerVisible",
                [](AdmobController& a) { return Value(a.bannerView && a.bannerView->isVisible()); })
      .op("RequestBanner", &AdmobController::RequestBanner)
      .op("RequestInterstitial", &AdmobController::RequestInterstitial)
      .op("RequestRewardBasedVideo", &AdmobController::RequestRewardBasedVideo)
      .op("ShowInterstitial", static_cast<void (AdmobController::*)()>(&AdmobController::ShowInterstitial))
      .op("ShowRewardBasedVideo", &AdmobController::ShowRewardBasedVideo)
      .op("ShowBanner", &AdmobController::ShowBanner)
      .op("HideBanner", &AdmobController::HideBanner);
}

}  // namespace gf::game
