#pragma once

#include "platform/app/AdRequest.h"
#include "platform/app/Signal.h"
#include "platform/core/Service.h"

#include <memory>
#include <string>

namespace gf {

class World;

struct AdReward {
  std::string type;
  double amount = 0;
};

enum class AdPosition { Top, Bottom };

// Events every full-screen or banner advert reports. Handlers run on the main
// thread, during a frame; keep the returned Subscription as long as the
// handler may run.
struct AdEvents {
  Signal<> loaded;
  Signal<const std::string&> failedToLoad;  // with the service's message
  Signal<> opening;
  Signal<> closed;
  Signal<> leavingApplication;
};

// A banner strip across the full screen width.
class BannerView {
 public:
  virtual ~BannerView() = default;
  virtual void loadAd(const AdRequest& request) = 0;
  virtual void show() = 0;
  virtual void hide() = 0;
  virtual void destroy() = 0;
  virtual bool isLoaded() const = 0;
  virtual bool isVisible() const = 0;
  virtual const std::string& unitId() const = 0;
  virtual AdPosition position() const = 0;
  AdEvents events;
};

// A full-screen advert shown between screens; one showing per object.
class InterstitialAd {
 public:
  virtual ~InterstitialAd() = default;
  virtual void loadAd(const AdRequest& request) = 0;
  virtual bool isLoaded() const = 0;
  virtual void show() = 0;
  virtual void destroy() = 0;
  virtual const std::string& unitId() const = 0;
  AdEvents events;
};

// The application's one rewarded-video object.
class RewardBasedVideoAd {
 public:
  virtual ~RewardBasedVideoAd() = default;
  virtual void loadAd(const AdRequest& request, const std::string& unitId) = 0;
  virtual bool isLoaded() const = 0;
  virtual void show() = 0;

  Signal<> loaded;
  Signal<const std::string&> failedToLoad;
  Signal<> opening;
  Signal<> started;
  Signal<const AdReward&> rewarded;
  Signal<> closed;
  Signal<> leavingApplication;
};

// The advertising service the game talks to. A provider registers itself with
// its world when created, so game code finds it as AdService::of(world())
// whatever provider the application installed.
class AdService : public Service {
 public:
  explicit AdService(World& world);
  ~AdService() override;

  static AdService* of(const World& world);

  virtual std::shared_ptr<BannerView> createBanner(const std::string& unitId, AdPosition position) = 0;
  virtual std::shared_ptr<InterstitialAd> createInterstitial(const std::string& unitId) = 0;
  virtual RewardBasedVideoAd& rewardBasedVideo() = 0;
  // A full-screen advert is on the screen now (the game is covered).
  virtual bool fullScreenShowing() const = 0;
};

}  // namespace gf
