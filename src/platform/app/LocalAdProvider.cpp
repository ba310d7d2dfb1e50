/*
 * Simulates adverts inside the process: loads and full-screen showings are countdowns of unscaled
 * frame time, and their results arrive as events. The adverts share the provider's `State`, where
 * a load records its request and a showing takes the single `showing` slot. `beforeFrame` moves
 * the load clocks first and the showing clock after them, so nothing advances without frames. A
 * full-screen advert must be loaded before `show` has an effect, and needs a new load for each
 * showing.
 */
#include "platform/app/LocalAdProvider.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"

#include <algorithm>

namespace gf {
namespace {

// A failed load and a finished showing both return to Idle. Banners do not enter Showing, and
// nothing leaves Destroyed.
enum class Phase { Idle, Loading, Loaded, Showing, Destroyed };

// A load in progress and its outcome, decided when it was asked for.
struct Loading {
  Phase phase = Phase::Idle;
  double remaining = 0;
  bool willFail = false;
  std::string failMessage;
};

// What the `showing` slot needs from an advert, so that interstitials and the rewarded video can
// share one slot.
class FullScreenAd {
 public:
  virtual ~FullScreenAd() = default;
  // Leaves the screen: `completed` when it ran its full time.
  virtual void finish(bool completed) = 0;
  virtual void leftApplication() = 0;
  virtual const char* label() const = 0;
};

}  // namespace

class LocalBanner;
class LocalInterstitial;
class LocalRewardedVideo;

// Banners and interstitials hold this strongly, so it can outlive the provider; after that nothing
// ticks them and a running load stays unfinished. They are held weakly here, which leaves their
// lifetime to the game, while the rewarded video is owned here.
struct LocalAdProvider::State {
  Settings settings;
  bool failLoads = false;
  std::string failMessage = "No fill";
  bool grantRewards = true;
  std::vector<AdRequest> requests;
  std::vector<std::weak_ptr<LocalBanner>> banners;
  std::vector<std::weak_ptr<LocalInterstitial>> interstitials;
  std::shared_ptr<LocalRewardedVideo> rewarded;
  std::shared_ptr<FullScreenAd> showing;
  double showRemaining = 0;

  // Starts over from any phase the callers let through: a second load discards a ready advert or a
  // running load, and only the newest one reports.
  void startLoad(Loading& l, const AdRequest& request) {
    requests.push_back(request);
    l.phase = Phase::Loading;
    l.remaining = settings.loadDelay;
    l.willFail = failLoads;
    l.failMessage = failMessage;
  }
  // Runs the load's clock; true when it finished now (phase says how).
  static bool tick(Loading& l, double dt) {
    if (l.phase != Phase::Loading) return false;
    l.remaining -= dt;
    // The tolerance absorbs rounding: ten steps of 0.1 taken from 1 leave about 1e-16 instead of
    // 0, which would cost an extra frame. A delay of 0 still finishes in a tick, not inside
    // `loadAd`.
    if (l.remaining > 1e-9) return false;
    l.phase = l.willFail ? Phase::Idle : Phase::Loaded;
    return true;
  }
  // Callers change their phase only after this returns true, so a refused advert stays Loaded and
  // can be shown later.
  bool startShow(std::shared_ptr<FullScreenAd> ad, const char* what) {
    if (showing) {
      Log::warningf("{} not shown: another advert is on the screen", what);
      return false;
    }
    // This strong reference keeps an interstitial alive on the screen even if the game drops its
    // own pointer.
    showing = std::move(ad);
    showRemaining = settings.showDuration;
    return true;
  }
};

class LocalBanner : public BannerView {
 public:
  LocalBanner(std::shared_ptr<LocalAdProvider::State> state, std::string unitId, AdPosition position)
      : state_(std::move(state)), unitId_(std::move(unitId)), position_(position) {}

  void loadAd(const AdRequest& request) override {
    if (load_.phase == Phase::Destroyed) return;
    state_->startLoad(load_, request);
  }
  // Records only the wish to be seen. `visibleBanners` also requires Loaded, so a banner that is
  // reloading drops out of that list until the load succeeds.
  void show() override { visible_ = load_.phase != Phase::Destroyed; }
  void hide() override { visible_ = false; }
  void destroy() override {
    load_.phase = Phase::Destroyed;
    visible_ = false;
  }
  bool isLoaded() const override { return load_.phase == Phase::Loaded; }
  bool isVisible() const override { return visible_; }
  const std::string& unitId() const override { return unitId_; }
  AdPosition position() const override { return position_; }

  void tick(double dt) {
    if (!LocalAdProvider::State::tick(load_, dt)) return;
    if (load_.phase == Phase::Loaded)
      events.loaded.emit();
    else
      events.failedToLoad.emit(load_.failMessage);
  }

 private:
  std::shared_ptr<LocalAdProvider::State> state_;
  std::string unitId_;
  AdPosition position_;
  Loading load_;
  bool visible_ = true;  // a banner shows once loaded unless hidden
};

class LocalInterstitial : public InterstitialAd,
                          public FullScreenAd,
                          public std::enable_shared_from_this<LocalInterstitial> {
 public:
  LocalInterstitial(std::shared_ptr<LocalAdProvider::State> state, std::string unitId)
      : state_(std::move(state)), unitId_(std::move(unitId)) {}

  void loadAd(const AdRequest& request) override {
    if (load_.phase == Phase::Destroyed) return;
    if (load_.phase == Phase::Showing) {
      Log::warning("interstitial load ignored: it is on the screen");
      return;
    }
    state_->startLoad(load_, request);
  }
  bool isLoaded() const override { return load_.phase == Phase::Loaded; }
  void show() override {
    if (load_.phase != Phase::Loaded) return;
    if (!state_->startShow(shared_from_this(), "interstitial")) return;
    // Set before the event, so that a handler closing the advert at once finds it Showing and
    // `finish` takes effect.
    load_.phase = Phase::Showing;
    events.opening.emit();
  }
  // Destroying an advert that is on the screen frees the slot without a `closed` event, because
  // `finish` is not called.
  void destroy() override {
    if (state_->showing.get() == static_cast<FullScreenAd*>(this)) state_->showing.reset();
    load_.phase = Phase::Destroyed;
  }
  const std::string& unitId() const override { return unitId_; }

  // Running out and being closed early end the same way here, so the argument is ignored.
  void finish(bool) override {
    if (load_.phase != Phase::Showing) return;
    load_.phase = Phase::Idle;  // one showing per load
    events.closed.emit();
  }
  void leftApplication() override { events.leavingApplication.emit(); }
  const char* label() const override { return "Interstitial"; }

  void tick(double dt) {
    // The phase already reads Loaded when the event runs, so a `loaded` handler may call `show`
    // directly.
    if (!LocalAdProvider::State::tick(load_, dt)) return;
    if (load_.phase == Phase::Loaded)
      events.loaded.emit();
    else
      events.failedToLoad.emit(load_.failMessage);
  }

 private:
  std::shared_ptr<LocalAdProvider::State> state_;
  std::string unitId_;
  Loading load_;
};

class LocalRewardedVideo : public RewardBasedVideoAd,
                           public FullScreenAd,
                           public std::enable_shared_from_this<LocalRewardedVideo> {
 public:
  explicit LocalRewardedVideo(std::weak_ptr<LocalAdProvider::State> state) : state_(std::move(state)) {}

  void loadAd(const AdRequest& request, const std::string& unitId) override {
    auto state = state_.lock();
    if (!state) return;
    if (load_.phase == Phase::Showing) {
      Log::warning("rewarded video load ignored: it is on the screen");
      return;
    }
    unitId_ = unitId;
    state->startLoad(load_, request);
  }
  bool isLoaded() const override { return load_.phase == Phase::Loaded; }
  void show() override {
    auto state = state_.lock();
    if (!state || load_.phase != Phase::Loaded) return;
    if (!state->startShow(shared_from_this(), "rewarded video")) return;
    load_.phase = Phase::Showing;
    opening.emit();
    started.emit();
  }
  void finish(bool completed) override {
    if (load_.phase != Phase::Showing) return;
    // Idle comes before the events, so their handlers can load the next video; `loadAd` refuses
    // while the phase is Showing.
    load_.phase = Phase::Idle;
    auto state = state_.lock();
    // A reward needs a full run and the grant switch, and is reported before `closed`. A video
    // closed early reports `closed` alone.
    if (completed && state && state->grantRewards) {
      // A copy, so a handler that edits `settings()` does not alter the reward while it is being
      // delivered.
      const AdReward reward = state->settings.reward;
      rewarded.emit(reward);
    }
    closed.emit();
  }
  void leftApplication() override { leavingApplication.emit(); }
  const char* label() const override { return "Rewarded video"; }
  const std::string& unitId() const { return unitId_; }

  void tick(double dt) {
    if (!LocalAdProvider::State::tick(load_, dt)) return;
    if (load_.phase == Phase::Loaded)
      loaded.emit();
    else
      failedToLoad.emit(load_.failMessage);
  }

 private:
  // The provider owns this object; the weak link avoids a cycle.
  std::weak_ptr<LocalAdProvider::State> state_;
  std::string unitId_;
  Loading load_;
};

LocalAdProvider::LocalAdProvider(World& world) : LocalAdProvider(world, Settings{}) {}

LocalAdProvider::LocalAdProvider(World& world, Settings settings)
    : AdService(world), state_(std::make_shared<State>()) {
  state_->settings = settings;
  // Made once and not replaced, so `rewardBasedVideo` returns the same object on each call.
  state_->rewarded = std::make_shared<LocalRewardedVideo>(state_);
}

LocalAdProvider::~LocalAdProvider() {
  // Break the cycle showing -> ad -> state.
  state_->showing.reset();
}

std::shared_ptr<BannerView> LocalAdProvider::createBanner(const std::string& unitId, AdPosition position) {
  auto b = std::make_shared<LocalBanner>(state_, unitId, position);
  state_->banners.push_back(b);
  return b;
}

std::shared_ptr<InterstitialAd> LocalAdProvider::createInterstitial(const std::string& unitId) {
  auto i = std::make_shared<LocalInterstitial>(state_, unitId);
  state_->interstitials.push_back(i);
  return i;
}

RewardBasedVideoAd& LocalAdProvider::rewardBasedVideo() {
  return *state_->rewarded;
}

bool LocalAdProvider::fullScreenShowing() const {
  return bool(state_->showing);
}

LocalAdProvider::Settings& LocalAdProvider::settings() {
  return state_->settings;
}

// Affects loads started from now on; `startLoad` has already copied the outcome into a running
// one.
void LocalAdProvider::setFailLoads(bool fail, std::string message) {
  state_->failLoads = fail;
  state_->failMessage = std::move(message);
}

// Read when a showing ends, so it also decides for a video already on the screen.
void LocalAdProvider::setGrantRewards(bool grant) {
  state_->grantRewards = grant;
}

const std::vector<AdRequest>& LocalAdProvider::requests() const {
  return state_->requests;
}

void LocalAdProvider::clickThrough() {
  // The local pointer keeps the advert alive while its handlers run, even if one of them closes
  // it.
  if (auto ad = state_->showing) ad->leftApplication();
}

void LocalAdProvider::closeFullScreen() {
  // The slot is emptied before `finish`, so a `closed` handler sees no advert on the screen and
  // can show another. Passing false withholds the reward.
  if (auto ad = std::exchange(state_->showing, nullptr)) ad->finish(false);
}

std::string LocalAdProvider::fullScreenLabel() const {
  return state_->showing ? state_->showing->label() : "";
}

std::vector<std::shared_ptr<BannerView>> LocalAdProvider::visibleBanners() const {
  std::vector<std::shared_ptr<BannerView>> out;
  // Follows creation order. A banner can be dropped between frames, so each lock is checked.
  for (const auto& w : state_->banners)
    if (auto b = w.lock(); b && b->isLoaded() && b->isVisible()) out.push_back(b);
  return out;
}

void LocalAdProvider::beforeFrame() {
  const double dt = world().time().unscaledDeltaTime;
  // Handlers may create, load or drop adverts: work on snapshots.
  std::erase_if(state_->banners, [](const auto& w) { return w.expired(); });
  // With expired entries gone, each `lock` below yields a live advert and the ticks need no null
  // check.
  std::erase_if(state_->interstitials, [](const auto& w) { return w.expired(); });
  // These strong copies keep each advert alive through its tick. One created by a handler gets its
  // first tick next frame.
  std::vector<std::shared_ptr<LocalBanner>> banners;
  for (const auto& w : state_->banners) banners.push_back(w.lock());
  std::vector<std::shared_ptr<LocalInterstitial>> interstitials;
  for (const auto& w : state_->interstitials) interstitials.push_back(w.lock());
  const auto rewarded = state_->rewarded;

  for (const auto& b : banners) b->tick(dt);
  for (const auto& i : interstitials) i->tick(dt);
  rewarded->tick(dt);

  // An advert shown by a handler in the ticks above loses this frame's time too: a duration of 5
  // with a step of 0.1 leaves 4.9.
  if (state_->showing) {
    state_->showRemaining -= dt;
    if (state_->showRemaining <= 1e-9)
      if (auto ad = std::exchange(state_->showing, nullptr)) ad->finish(true);
  }
}

}  // namespace gf
