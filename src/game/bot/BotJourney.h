#pragma once

#include "game/bot/BotFight.h"
#include "game/bot/BotHands.h"
#include "game/bot/BotScreen.h"
#include "game/bot/BotTuning.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace gf {
class World;
}

namespace gf::game {

// Which levels the bot plays: the wave levels from the level map, or the
// hunt from the home menu; `last` 0 plays on without end.
struct BotPlan {
  enum class Kind { Waves, Hunt };
  Kind kind = Kind::Waves;
  int first = 0;  // 0: whatever the menu's PLAY offers
  int last = 0;
};

// How one level went, as the bot saw it.
enum class BotOutcome { Won, Lost, GaveUp };
const char* outcomeName(BotOutcome outcome);

// The bot's way through the game as a player goes: on the home screen it
// buys what it needs (through the map's offers), opens the level map, pages
// to the level, taps it and PLAY (buying a life when none is left); in the
// level it fights (BotFight) until an end panel shows, and taps its way home
// or on. Everything it reads is on the screen; everything it does is a tap or
// a virtual button.
class BotJourney {
 public:
  struct Screens {
    std::map<std::string, BotScreen> levels;  // by scene name ("Play", "Hunt")
    BotHomeScreen home;
  };
  struct Listener {
    std::function<void(int level, int attempt)> levelStarted;
    // Called the frame the end panel is first seen; `fight` is still alive.
    std::function<void(int level, BotOutcome outcome, const BotFight& fight)> levelEnded;
  };

  BotJourney(World& world, BotTuning tuning, Screens screens, BotPlan plan, uint64_t seed);
  ~BotJourney();

  void setListener(Listener listener) { listener_ = std::move(listener); }
  // One frame of the bot: call before the world steps.
  void frame();

  bool finished() const { return stage_ == Stage::Done || stage_ == Stage::Stuck; }
  bool stuck() const { return stage_ == Stage::Stuck; }
  const std::string& stuckReason() const { return stuckReason_; }
  int level() const { return level_; }

 private:
  enum class Stage {
    ArriveHome,
    Videos,
    GunShop,
    Shop,
    OpenMap,
    PickLevel,
    PressPlay,
    AnswerLifeShop,
    AnswerLifeShopAgain,
    WaitLevel,
    InLevel,
    LeaveLevel,
    GiveUp,
    Done,
    Stuck
  };
  static const char* stageName(Stage stage);
  void enter(Stage stage, double settle = 0);
  bool settled() const;
  void stuck(const std::string& why);
  void trouble(const std::string& what);
  std::optional<int> homeNumber(const std::string& path) const;
  bool shown(const std::string& path) const;
  bool exists(const std::string& path) const;
  // The next purchase worth making now: the offer button to tap, if any.
  std::optional<std::string> nextPurchase() const;
  // Tells the listener and moves the plan on (the next level, or another try).
  void endLevel(BotOutcome outcome);

  void arriveHome();
  void shop();
  void gunShop();
  void videos();
  // The first gun of the shop rule the bot does not own yet, as a shop slot.
  std::optional<int> wantedGun() const;
  void openMap();
  void pickLevel();
  void pressPlay();
  void answerLifeShop();
  void waitLevel();
  void inLevel();
  void leaveLevel();
  bool leaveByPanelOnTop(const BotScreen::EndPanel& panel, bool playOn);
  void giveUp();

  World& world_;
  BotTuning tuning_;
  Screens screens_;
  BotPlan plan_;
  uint64_t seed_;
  Listener listener_;
  BotHands hands_;
  std::unique_ptr<BotFight> fight_;
  const BotScreen* levelScreen_ = nullptr;

  Stage stage_ = Stage::ArriveHome;
  double clock_ = 0;       // unscaled seconds the journey has run
  double stageSince_ = 0;  // when the stage began
  double settleUntil_ = 0;
  int level_ = 0;
  int attempt_ = 0;
  int purchases_ = 0;  // this visit home
  int flips_ = 0;      // map pages turned this visit
  enum class GunStep { Open, Look, Buy, Confirm, Equip, Close };
  GunStep gunStep_ = GunStep::Open;
  enum class VideoStep { Check, Open, Watch, Wait, Close };
  VideoStep videoStep_ = VideoStep::Check;
  int videos_ = 0;                               // watched this visit
  double levelStartedAt_ = 0;                    // game time
  bool finishAfterLeaving_ = false;              // the plan ends once out of this level
  std::optional<BotScreen::EndPanel> endPanel_;  // a copy: the fight that saw it goes first
  std::string stuckReason_;
  std::string trouble_;  // the last thing that did not work in this stage
};

}  // namespace gf::game
