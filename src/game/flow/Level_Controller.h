#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <optional>
#include <string>
#include <vector>

namespace gf {
class Text;
}

namespace gf::game {

// How a zombie level ended: decided by whichever came first in game time,
// the last kill of the target or the player's death.
enum class LevelOutcome : int { Open = 0, Won = 1, Lost = 2 };
GF_ENUM_NAMES(LevelOutcome, {"Open", 0}, {"Won", 1}, {"Lost", 2})

// Per-level zombie numbers, the running kill count, and the completion check
// that every death starts: three seconds after a death it compares the kills
// with the target and, on a match, shows the completion panel once, unlocks
// the next level when the highest one was beaten, pays the gift and asks for
// an interstitial. A player who died before the last kill completes nothing,
// and a death after the last kill fails nothing.
class Level_Controller : public gf::Component {
  GF_COMPONENT(Level_Controller, gf::Component)
 public:
  static inline gf::Ref<Level_Controller> instace;

  std::vector<int> Zombie_Numbers;  // entry n - 1 is level n's zombie number
  gf::ObjRef LevelComplete_Screen;
  gf::Ref<gf::Text> TargetText;
  gf::Ref<gf::Text> PlayTime_Level_Text;
  bool isLevelCompleted = false;
  LevelOutcome outcome = LevelOutcome::Open;
  // Game time the fight has run, from the countdown's end until the outcome
  // is decided.
  float playSeconds = 0;

  void awake() override;
  void update() override;

  // The completion check. Start it with the dying component as host:
  //   dying.startRoutine(Level_Controller::instace->Check_Level_Complete());
  // It holds this controller only weakly, so a controller that is gone by the
  // end of the wait simply ends the check.
  gf::Routine Check_Level_Complete();

  // The first of these two decides the outcome; the later one changes nothing.
  void noteLastKill();
  void notePlayerDeath();

  void Try_again_Btn();
  void Next_level_btn();
  // Home to the menu itself, with no level map to open.
  void Home_Btn();

  // The played time as minutes and seconds, "1:05".
  static std::string clockText(float seconds);

  // Zombie_Numbers[level - 1], or nothing after logging that the entry is
  // missing.
  std::optional<int> zombieNumberFor(int level) const;

  static void reflect(gf::ClassBuilder<Level_Controller>& c);

 private:
  static gf::Routine completionCheck(gf::Ref<Level_Controller> self);
  void complete();
  void returnHome();
  bool reportedMissingContext_ = false;
  mutable std::optional<int> reportedMissingLevel_;
};

// Shows the interstitial advert through the scene's ad controller, if any.
// The result screens guard it with an integer draw in [1, 2), which always
// passes.
void requestInterstitialAfterDraw();

}  // namespace gf::game
