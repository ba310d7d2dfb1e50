/*
 * Runs one zombie level from the fight's start to its result and back to the home scene. Each
 * frame update advances the clock and refreshes the target and level labels, while noteLastKill
 * and notePlayerDeath settle outcome. Separately, a completion check started by a death waits,
 * compares the spawner's two counters and hands over to complete, which pays and unlocks. The
 * three result buttons share returnHome and differ in what they leave in the run context for the
 * next scene.
 */
#include "game/flow/Level_Controller.h"

#include "game/flow/DDOL.h"
#include "game/flow/EnemySpawner.h"
#include "game/flow/FlowCalls.h"
#include "game/flow/Level_Complete.h"
#include "game/flow/PanelAnimation.h"
#include "game/profile/ProfileKeys.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace gf::game {

void Level_Controller::reflect(gf::ClassBuilder<Level_Controller>& c) {
  c.staticRef("instace", &instace);
  c.field("Zombie_Numbers", &Level_Controller::Zombie_Numbers);
  c.field("LevelComplete_Screen", &Level_Controller::LevelComplete_Screen);
  c.field("TargetText", &Level_Controller::TargetText);
  c.field("PlayTime_Level_Text", &Level_Controller::PlayTime_Level_Text);
  c.field("isLevelCompleted", &Level_Controller::isLevelCompleted);
  c.field("outcome", &Level_Controller::outcome);
  c.op("Try_again_Btn", &Level_Controller::Try_again_Btn);
  c.op("Next_level_btn", &Level_Controller::Next_level_btn);
  c.op("Home_Btn", &Level_Controller::Home_Btn);
  c.field("playSeconds", &Level_Controller::playSeconds);
}

void requestInterstitialAfterDraw() {
  if (gf::Random::range(1, 2) == 1) showInterstitial();
}

void Level_Controller::awake() {
  instace = this;
}

std::optional<int> Level_Controller::zombieNumberFor(int level) const {
  if (level >= 1 && level <= static_cast<int>(Zombie_Numbers.size())) return Zombie_Numbers[level - 1];
  // Asked every frame by the spawner: say it once per level, not sixty times a second.
  if (level != reportedMissingLevel_) {
    // The field is mutable so that this const query can remember what it reported. It holds one
    // level only: asking for 7, 8 and 7 again, all missing, logs three times.
    reportedMissingLevel_ = level;
    gf::Log::errorf("Level_Controller: Zombie_Numbers has no entry for level {}", level);
  }
  return std::nullopt;
}

void Level_Controller::noteLastKill() {
  if (outcome == LevelOutcome::Open) outcome = LevelOutcome::Won;
}

// The same death may be reported both by the enemies' link and by PlayerDeathPanel; the second
// report finds the outcome decided and does nothing.
void Level_Controller::notePlayerDeath() {
  if (outcome == LevelOutcome::Open) outcome = LevelOutcome::Lost;
}

void Level_Controller::update() {
  // The clock runs from the fight's start, not through the countdown.
  const EnemySpawner* fight = EnemySpawner::instance.get();
  if (outcome == LevelOutcome::Open && fight && fight->WaitForMatchStart)
    playSeconds += world().time().deltaTime;
  if (EnemySpawner* spawner = EnemySpawner::instance.get())
    setLabel(TargetText, "Target: " + std::to_string(spawner->Enemy_Kill_Counter) + " / " +
                             std::to_string(spawner->EnemyCounter));
  DDOL* ctx = DDOL::Inst.get();
  // The context is read straight from DDOL::Inst each frame, and runContext is called for a
  // missing one just once, with the flag set first.
  if (!ctx && !reportedMissingContext_) {
    reportedMissingContext_ = true;
    runContext("Level_Controller");
  }
  if (ctx) setLabel(PlayTime_Level_Text, "Level : " + std::to_string(ctx->Selected_Level));
}

gf::Routine Level_Controller::Check_Level_Complete() {
  return completionCheck(gf::Ref<Level_Controller>(this));
}

// Static, with the controller passed as a weak reference, because the routine is hosted by the
// dying body and can outlast the controller. Members are reached only through self, looked up
// again after the wait.
gf::Routine Level_Controller::completionCheck(gf::Ref<Level_Controller> self) {
  if (Level_Complete* panel = Level_Complete::instance.get())
    panel->Change_Text_LEvel();
  else
    gf::Log::error("Level_Controller: no Level_Complete.instance to label");

  // Kills go on counting during the wait, so an earlier death's check can finish the level. With a
  // target of 5, the fourth kill at 10 s and the fifth at 11 s, the fourth's check sees 5 of 5 at
  // 13 s and completes; the fifth's check at 14 s stops at isLevelCompleted.
  co_await gf::WaitSeconds{3};

  Level_Controller* controller = self.get();
  if (!controller || controller->isLevelCompleted) co_return;
  // The player fell before the target was reached: the failure panel has
  // the level, and a gift must not be paid under it.
  if (controller->outcome == LevelOutcome::Lost) co_return;
  EnemySpawner* spawner = EnemySpawner::instance.get();
  if (!spawner) {
    gf::Log::error("Level_Controller: no EnemySpawner.instance to compare the kills with");
    co_return;
  }
  if (spawner->EnemyCounter != spawner->Enemy_Kill_Counter) co_return;
  controller->complete();
}

void Level_Controller::complete() {
  // Set before anything is shown or paid, since other checks may still be waiting and this flag is
  // what stops them from paying the gift again.
  isLevelCompleted = true;

  if (gf::GameObject* panel = LevelComplete_Screen.get())
    animatePanel(panel, 1, 1);
  else
    gf::Log::error("Level_Controller: no LevelComplete_Screen to show");

  playEffect(3);

  if (DDOL* ctx = runContext("Level_Controller")) {
    auto& store = gf::prefs();
    // Only beating the highest unlocked level moves progress on: with 4 stored, winning level 4
    // stores 5, while replaying level 2 leaves 4.
    if (store.getInt(keys::kLevel) == ctx->Selected_Level) {
      store.setInt(keys::kLevel, store.getInt(keys::kLevel) + 1);
      gf::Log::info("Play this LEVEL FIRST TIME..........................");
    }
  }

  if (Level_Complete* panel = Level_Complete::instance.get())
    panel->CheckGift();
  else
    gf::Log::error("Level_Controller: no Level_Complete.instance; gift not paid");

  requestInterstitialAfterDraw();
}

void Level_Controller::returnHome() {
  requestInterstitialAfterDraw();
  buttonClickSound();
  world().loadScene("Home");
}

// Selected_Level is left as it is, so the level just played stays chosen; Next_level_btn sets the
// same flag but raises the number first.
void Level_Controller::Try_again_Btn() {
  returnHome();
  if (DDOL* ctx = runContext("Level_Controller")) ctx->is_Return_For_Play_Next_Level = true;
}

void Level_Controller::Home_Btn() {
  returnHome();
}

std::string Level_Controller::clockText(float seconds) {
  // Negative, infinite and NaN times become 0, and the cap keeps the conversion to int in range:
  // the longest text is 5999:59. A time of 65.9 is cut to 65, giving 1 minute and 5 seconds,
  // padded to 1:05.
  const int whole = std::isfinite(seconds) && seconds > 0 ? static_cast<int>(std::min(seconds, 359999.f)) : 0;
  const int secs = whole % 60;
  return std::to_string(whole / 60) + ":" + (secs < 10 ? "0" : "") + std::to_string(secs);
}

void Level_Controller::Next_level_btn() {
  returnHome();
  if (DDOL* ctx = runContext("Level_Controller")) {
    // A level number at the top of its range stays there instead of wrapping.
    if (ctx->Selected_Level < std::numeric_limits<int>::max()) ctx->Selected_Level += 1;
    ctx->is_Return_For_Play_Next_Level = true;
  }
}

}  // namespace gf::game
