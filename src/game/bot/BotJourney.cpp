#include "game/bot/BotJourney.h"

#include "game/bot/BotEyes.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiService.h"

namespace gf::game {
namespace {

// A player waits this long for a screen to settle before the next tap.
constexpr double kTapSettle = 0.35;
constexpr double kArriveSettle = 1.0;
// The end panel is read for a moment before its button is tapped.
constexpr double kEndPanelSettle = 1.0;
// A stage that takes longer than this is a bot lost in the menus.
constexpr double kStageTimeout = 90;
// Loading a level takes a while (the loading screen), and so may a level's
// first frames before the camera is there.
constexpr double kLoadTimeout = 120;
constexpr int kMostPurchasesAVisit = 12;
constexpr int kMostPageFlips = 24;
constexpr int kMostVideosAVisit = 3;
// A rewarded video plays this long before it pays.
constexpr double kVideoSeconds = 5;

constexpr const char* kHome = "Home";

}  // namespace

const char* outcomeName(BotOutcome outcome) {
  switch (outcome) {
    case BotOutcome::Won:
      return "won";
    case BotOutcome::Lost:
      return "lost";
    case BotOutcome::GaveUp:
      return "gave_up";
  }
  return "?";
}

BotJourney::BotJourney(World& world, BotTuning tuning, Screens screens, BotPlan plan, uint64_t seed)
    : world_(world),
      tuning_(std::move(tuning)),
      screens_(std::move(screens)),
      plan_(plan),
      seed_(seed),
      hands_(world),
      level_(plan.first) {}

BotJourney::~BotJourney() = default;

const char* BotJourney::stageName(Stage stage) {
  constexpr const char* names[] = {"arrive home",
                                   "watch videos for lives",
                                   "gun shop",
                                   "shop",
                                   "open the map",
                                   "pick the level",
                                   "press play",
                                   "answer the life shop",
                                   "answer the life shop",
                                   "wait for the level",
                                   "in the level",
                                   "leave the level",
                                   "give up",
                                   "done",
                                   "stuck"};
  return names[static_cast<int>(stage)];
}

void BotJourney::enter(Stage stage, double settle) {
  if (stage != stage_) {
    trouble_.clear();
    Log::infof("bot: {} (level {})", stageName(stage), level_);
  }
  stage_ = stage;
  stageSince_ = clock_;
  settleUntil_ = clock_ + settle;
}

bool BotJourney::settled() const {
  return clock_ >= settleUntil_ && !hands_.tapping();
}

void BotJourney::trouble(const std::string& what) {
  // A screen still sliding in or out takes no tap yet: the same step is
  // tried again a moment later, until the stage runs out of time.
  trouble_ = what + (hands_.lastMiss().empty() ? "" : " (" + hands_.lastMiss() + ")");
  settleUntil_ = clock_ + kTapSettle;
}

void BotJourney::stuck(const std::string& why) {
  stuckReason_ = why;
  Log::errorf("bot: {}", why);
  hands_.releaseAll();
  fight_.reset();
  stage_ = Stage::Stuck;
}

bool BotJourney::exists(const std::string& path) const {
  GameObject* g = path.empty() ? nullptr : world_.find(path);
  return g && g->activeInHierarchy();
}

bool BotJourney::shown(const std::string& path) const {
  GameObject* g = path.empty() ? nullptr : world_.find(path);
  if (!g || !g->activeInHierarchy()) return false;
  const auto* ui = world_.service<UiService>();
  return g->transform().localScale.x > 0.9f && (!ui || !ui->screenRect(*g).empty());
}

std::optional<int> BotJourney::homeNumber(const std::string& path) const {
  GameObject* g = path.empty() ? nullptr : world_.find(path);
  if (!g || !g->activeInHierarchy()) return std::nullopt;
  const Text* t = g->getComponent<Text>();
  return t ? firstNumber(t->text) : std::nullopt;
}

void BotJourney::frame() {
  clock_ += world_.time().unscaledDeltaTime;
  hands_.finishTap();
  if (finished()) return;
  const double timeout = stage_ == Stage::WaitLevel ? kLoadTimeout : kStageTimeout;
  if (stage_ != Stage::InLevel && clock_ - stageSince_ > timeout) {
    stuck("stuck for " + std::to_string(static_cast<int>(timeout)) + " s on the way to level " +
          std::to_string(level_) + " (scene " + world_.activeSceneName() + ")" +
          (trouble_.empty() ? "" : ": " + trouble_));
    return;
  }
  if (!settled()) return;
  switch (stage_) {
    case Stage::ArriveHome:
      arriveHome();
      break;
    case Stage::Videos:
      videos();
      break;
    case Stage::GunShop:
      gunShop();
      break;
    case Stage::Shop:
      shop();
      break;
    case Stage::OpenMap:
      openMap();
      break;
    case Stage::PickLevel:
      pickLevel();
      break;
    case Stage::PressPlay:
      pressPlay();
      break;
    case Stage::AnswerLifeShop:
    case Stage::AnswerLifeShopAgain:
      answerLifeShop();
      break;
    case Stage::WaitLevel:
      waitLevel();
      break;
    case Stage::InLevel:
      inLevel();
      break;
    case Stage::LeaveLevel:
      leaveLevel();
      break;
    case Stage::GiveUp:
      giveUp();
      break;
    case Stage::Done:
    case Stage::Stuck:
      break;
  }
}

void BotJourney::arriveHome() {
  if (world_.activeSceneName() != kHome) {
    // Started straight in a level (a window's --scene Play): fight it.
    if (screens_.levels.contains(world_.activeSceneName())) enter(Stage::WaitLevel);
    return;
  }
  if (clock_ - stageSince_ < kArriveSettle) return;
  if (plan_.last > 0 && level_ > plan_.last) {
    enter(Stage::Done);
    return;
  }
  purchases_ = 0;
  flips_ = 0;
  gunStep_ = GunStep::Open;
  videoStep_ = VideoStep::Check;
  videos_ = 0;
  enter(Stage::Videos);
}

std::optional<std::string> BotJourney::nextPurchase() const {
  const BotHomeScreen& home = screens_.home;
  const std::optional<int> coins = homeNumber(home.coins);
  if (!coins || *coins <= tuning_.shop.keepCoins) return std::nullopt;
  for (const BotHomeScreen::Offer& offer : home.offers) {
    const std::optional<int> have = homeNumber(offer.count);
    if (!have || !exists(offer.button)) continue;
    int below = 0;
    switch (offer.stock) {
      case BotHomeScreen::Offer::Stock::Grenades:
        below = tuning_.shop.grenadesBelow;
        break;
      case BotHomeScreen::Offer::Stock::FirstAid:
        below = tuning_.shop.firstAidBelow;
        break;
      case BotHomeScreen::Offer::Stock::Bullets:
        below = tuning_.shop.bulletsBelow;
        break;
    }
    if (*have < below) return offer.button;
  }
  return std::nullopt;
}

std::optional<int> BotJourney::wantedGun() const {
  const BotHomeScreen& home = screens_.home;
  for (int gun : tuning_.shop.gunsInOrder) {
    const int slot = gun - 1;
    // The tile's lock shows while the gun is still for sale.
    if (exists(home.gunTilePrefix + std::to_string(slot) + "/" + home.gunTileLock)) return slot;
  }
  return std::nullopt;
}

void BotJourney::videos() {
  const BotHomeScreen& home = screens_.home;
  switch (videoStep_) {
    case VideoStep::Check: {
      // Short of lives, a player watches the rewarded video the lives popup
      // offers, a few times at most, before spending coins on them.
      const std::optional<int> lives = homeNumber(home.lives);
      const bool wanted = lives && *lives < tuning_.shop.livesBelow && videos_ < kMostVideosAVisit;
      videoStep_ = wanted ? VideoStep::Open : VideoStep::Close;
      return;
    }
    case VideoStep::Open:
      if (shown(home.livesPopup)) {
        videoStep_ = VideoStep::Watch;
      } else if (!hands_.tap(home.livesButton)) {
        trouble("cannot open the lives popup");
      } else {
        enter(Stage::Videos, kArriveSettle);
      }
      return;
    case VideoStep::Watch:
      // The video button takes a tap once a video is ready.
      if (!hands_.tap(home.livesVideo)) return trouble("no video is offered for a life");
      ++videos_;
      videoStep_ = VideoStep::Wait;
      enter(Stage::Videos, kVideoSeconds);
      return;
    case VideoStep::Wait:
      videoStep_ = VideoStep::Check;
      return;
    case VideoStep::Close:
      if (shown(home.livesPopup)) {
        if (!hands_.tap(home.livesClose)) return trouble("cannot close the lives popup");
        enter(Stage::Videos, kArriveSettle);
        return;
      }
      gunStep_ = GunStep::Open;
      enter(Stage::GunShop);
      return;
  }
}

void BotJourney::gunShop() {
  const BotHomeScreen& home = screens_.home;
  auto closeShop = [&] {
    gunStep_ = GunStep::Close;
    enter(Stage::GunShop);
  };
  switch (gunStep_) {
    case GunStep::Open:
      if (shown(home.gunShopPanel) && exists(home.gunTilePrefix + "0")) {
        gunStep_ = GunStep::Look;
        enter(Stage::GunShop, kTapSettle);
      } else if (!hands_.tap(home.gunShopButton)) {
        trouble("cannot open the gun shop");
      } else {
        enter(Stage::GunShop, kArriveSettle);
      }
      return;
    case GunStep::Look: {
      const std::optional<int> slot = wantedGun();
      if (!slot) return closeShop();
      if (!hands_.tap(home.gunTilePrefix + std::to_string(*slot))) return trouble("cannot tap a gun's tile");
      gunStep_ = GunStep::Buy;
      enter(Stage::GunShop, kTapSettle);
      return;
    }
    case GunStep::Buy: {
      // The price is on the screen beside BUY; the bot keeps its reserve.
      const std::optional<int> coins = homeNumber(home.gunShopCoins);
      const std::optional<int> price = homeNumber(home.gunPrice);
      if (!coins || !price || *coins - *price < tuning_.shop.keepCoins || !exists(home.gunBuy))
        return closeShop();
      if (!hands_.tap(home.gunBuy)) return trouble("cannot tap the gun's BUY");
      gunStep_ = GunStep::Confirm;
      enter(Stage::GunShop, kArriveSettle);
      return;
    }
    case GunStep::Confirm:
      if (!hands_.tap(home.gunConfirm)) return trouble("cannot confirm the gun's purchase");
      gunStep_ = GunStep::Equip;
      enter(Stage::GunShop, kArriveSettle);
      return;
    case GunStep::Equip:
      // The newest gun bought is the best one: it goes in hand first.
      if (exists(home.gunEquip) && !hands_.tap(home.gunEquip)) return trouble("cannot tap EQUIP");
      gunStep_ = GunStep::Look;
      enter(Stage::GunShop, kTapSettle);
      return;
    case GunStep::Close:
      if (!shown(home.gunShopPanel) || !exists(home.gunTilePrefix + "0")) {
        enter(Stage::Shop, kArriveSettle);
        return;
      }
      if (!hands_.tap(home.gunShopClose)) return trouble("cannot close the gun shop");
      enter(Stage::GunShop, kArriveSettle);
      return;
  }
}

void BotJourney::shop() {
  const BotHomeScreen& home = screens_.home;
  if (!shown(home.mapPopup)) {
    enter(Stage::OpenMap);
    return;
  }
  if (shown(home.purchasePopup)) {
    // A popup is open: buy when the price leaves the coins kept back, else close it.
    const std::optional<int> coins = homeNumber(home.coins);
    const std::optional<int> price = homeNumber(home.purchasePrice);
    const bool affordable = coins && price && *coins - *price >= tuning_.shop.keepCoins;
    if (!hands_.tap(affordable ? home.purchaseBuy : home.purchaseClose)) {
      trouble("cannot tap the purchase popup's " + std::string(affordable ? "BUY" : "CLOSE"));
      return;
    }
    ++purchases_;
    if (!affordable) purchases_ = kMostPurchasesAVisit;  // nothing more is affordable this visit
    enter(Stage::Shop, kTapSettle);
    return;
  }
  const std::optional<std::string> offer = purchases_ < kMostPurchasesAVisit ? nextPurchase() : std::nullopt;
  if (!offer) {
    enter(plan_.kind == BotPlan::Kind::Hunt ? Stage::PressPlay : Stage::PickLevel);
    return;
  }
  if (!hands_.tap(*offer)) {
    trouble("cannot tap the offer " + *offer);
    return;
  }
  enter(Stage::Shop, kTapSettle);
}

void BotJourney::openMap() {
  const BotHomeScreen& home = screens_.home;
  if (shown(home.mapPopup)) {
    enter(Stage::Shop);
    return;
  }
  if (!hands_.tap(home.levelsButton)) return;  // the menu may still be coming up
  enter(Stage::OpenMap, kArriveSettle);
}

void BotJourney::pickLevel() {
  const BotHomeScreen& home = screens_.home;
  if (plan_.first == 0) {
    // Free play: the highest level the map offers is the one already chosen.
    enter(Stage::PressPlay);
    return;
  }
  const std::string button = home.mapLevels + "/" + std::to_string(level_);
  if (exists(button)) {
    if (!hands_.tap(button)) {
      trouble("cannot tap level " + std::to_string(level_) + " on the map");
      return;
    }
    enter(Stage::PressPlay, kTapSettle);
    return;
  }
  // The page shows other levels: the first button's number says which way.
  int lowest = 0;
  if (GameObject* levels = world_.find(home.mapLevels))
    for (GameObject* child : levels->children())
      if (child->activeInHierarchy())
        if (auto n = firstNumber(child->name); n && (lowest == 0 || *n < lowest)) lowest = *n;
  if (++flips_ > kMostPageFlips || lowest == 0) {
    stuck("level " + std::to_string(level_) + " is not on the level map");
    return;
  }
  hands_.tap(level_ < lowest ? home.mapPrevious : home.mapNext);
  enter(Stage::PickLevel, kTapSettle);
}

void BotJourney::pressPlay() {
  const BotHomeScreen& home = screens_.home;
  const std::string& play = plan_.kind == BotPlan::Kind::Hunt ? home.huntButton : home.mapPlay;
  if (plan_.kind == BotPlan::Kind::Hunt && shown(home.mapPopup)) {
    // The hunt starts from the main menu, under the map.
    if (!hands_.tap(home.mapClose)) {
      trouble("cannot close the level map");
      return;
    }
    enter(Stage::PressPlay, kArriveSettle);
    return;
  }
  if (!hands_.tap(play)) {
    trouble("cannot tap PLAY for level " + std::to_string(level_));
    return;
  }
  enter(Stage::AnswerLifeShop, kArriveSettle);
}

void BotJourney::answerLifeShop() {
  const BotHomeScreen& home = screens_.home;
  const bool shopUp = world_.activeSceneName() == kHome && shown(home.lifeShop);
  if (stage_ == Stage::AnswerLifeShopAgain) {
    // Still up after BUY: too few coins for a life. The journey ends here,
    // as it would for a player who will not wait for the refill.
    if (shopUp) {
      stuck("out of lives, and of coins for one, before level " + std::to_string(level_));
      return;
    }
    enter(Stage::PressPlay);
    return;
  }
  if (!shopUp) {
    enter(Stage::WaitLevel);
    return;
  }
  if (!hands_.tap(home.lifeShopBuy)) {
    trouble("cannot tap the life shop's BUY");
    return;
  }
  enter(Stage::AnswerLifeShopAgain, kArriveSettle);
}

void BotJourney::waitLevel() {
  const auto it = screens_.levels.find(world_.activeSceneName());
  if (it == screens_.levels.end()) return;
  if (!fight_) {
    levelScreen_ = &it->second;
    fight_ = std::make_unique<BotFight>(
        world_, *levelScreen_, tuning_, hands_,
        seed_ ^ (static_cast<uint64_t>(level_) << 20) ^ static_cast<uint64_t>(attempt_));
  }
  if (!fight_->frame()) return;
  levelStartedAt_ = world_.time().time;
  if (listener_.levelStarted) listener_.levelStarted(level_, attempt_);
  enter(Stage::InLevel);
}

void BotJourney::endLevel(BotOutcome outcome) {
  hands_.releaseAll();
  if (listener_.levelEnded && fight_) listener_.levelEnded(level_, outcome, *fight_);
  if (outcome == BotOutcome::Won) {
    ++level_;
    attempt_ = 0;
  } else if (++attempt_ >= tuning_.attemptsPerLevel) {
    // The next level stays locked: the journey ends at this one.
    finishAfterLeaving_ = true;
  }
}

void BotJourney::inLevel() {
  if (!screens_.levels.contains(world_.activeSceneName())) {
    // Left the level without an end panel seen: whatever took it away, the
    // journey goes on from the home screen.
    fight_.reset();
    enter(Stage::ArriveHome);
    return;
  }
  if (const BotScreen::EndPanel* panel = fight_->eyes().endPanelShown()) {
    endPanel_ = *panel;
    endLevel(panel->won ? BotOutcome::Won : BotOutcome::Lost);
    enter(Stage::LeaveLevel, kEndPanelSettle);
    return;
  }
  if (world_.time().time - levelStartedAt_ > tuning_.giveUpAfterSeconds) {
    endLevel(BotOutcome::GaveUp);
    enter(Stage::GiveUp);
    return;
  }
  fight_->frame();
}

void BotJourney::giveUp() {
  if (world_.activeSceneName() == kHome) {
    fight_.reset();
    enter(finishAfterLeaving_ ? Stage::Done : Stage::ArriveHome);
    return;
  }
  if (shown(levelScreen_->pauseHomeButton)) {
    hands_.tap(levelScreen_->pauseHomeButton);
  } else if (!hands_.tap(levelScreen_->pauseButton)) {
    trouble("cannot tap the pause button to leave level " + std::to_string(level_));
    return;
  }
  enter(Stage::GiveUp, kArriveSettle);
}

bool BotJourney::leaveByPanelOnTop(const BotScreen::EndPanel& panel, bool playOn) {
  // Another end panel over the one seen (a death just after the last kill
  // opens the loss over the win): home through it. A win that could not be
  // played on from its NEXT did not move the stored level on, so the same
  // level is played again.
  if (!levelScreen_) return false;
  for (const BotScreen::EndPanel& other : levelScreen_->endPanels) {
    if (other.panel == panel.panel || !shown(other.panel) || !hands_.tap(other.homeButton)) continue;
    if (panel.won && playOn) --level_;
    Log::warningf("bot: the {} panel came up over the {} one; home through it", other.panel, panel.panel);
    enter(finishAfterLeaving_ ? Stage::Done : Stage::ArriveHome, kArriveSettle);
    return true;
  }
  return false;
}

void BotJourney::leaveLevel() {
  if (!endPanel_) {
    stuck("left a level with no end panel seen");
    return;
  }
  const BotScreen::EndPanel panel = *endPanel_;
  // The hunt plays on from its panel (NEXT counts the win, RETRY plays again)
  // until the plan's last level; the wave levels go home to shop.
  const bool planOver = finishAfterLeaving_ || (plan_.last > 0 && level_ > plan_.last);
  const bool playOn =
      levelScreen_ && levelScreen_->playOnAfterWin && !panel.playOnButton.empty() && !planOver;
  fight_.reset();
  if (!hands_.tap(playOn ? panel.playOnButton : panel.homeButton)) {
    if (leaveByPanelOnTop(panel, playOn)) return;
    trouble("cannot tap the end panel's " + std::string(playOn ? "play-on" : "home") + " button");
    return;
  }
  if (finishAfterLeaving_) {
    stage_ = Stage::Done;
    return;
  }
  enter(playOn ? Stage::WaitLevel : Stage::ArriveHome, kArriveSettle);
}

}  // namespace gf::game
