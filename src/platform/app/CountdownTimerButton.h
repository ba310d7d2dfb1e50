#pragma once

#include "platform/core/Component.h"
#include "platform/ui/PersistentCall.h"

#include <string>
#include <vector>

namespace gf {

class Button;
class Text;

// The daily-reward style button: a countdown of `countdownSeconds` that keeps
// running across restarts (its end time is stored in the preference store
// under "TimerButton." + `buttonID`). When it has run out the button is ready:
// its `button` becomes interactable, its `label` shows `readyText`, and its
// `onReady` calls (what the countdown grants) run once. `RewardButtonClicked`
// restarts a countdown that has run out (a running one is left alone); clicks
// count whether or not the component is enabled, and a disabled one only
// stops updating its button and label (and holds back `onReady` until it is
// enabled again). A countdown that has never started counts as run out, with
// nothing to report.
// The clock is the application's (AppServices::clockSeconds), not game time.
class CountdownTimerButton : public Component {
  GF_COMPONENT(CountdownTimerButton, Component)
 public:
  std::string buttonID = "RewardButton";
  float countdownSeconds = 1800;
  std::string readyText = "READY";
  Ref<Button> button;
  Ref<Text> label;
  std::vector<PersistentCall> onReady;

  void RewardButtonClicked();

  bool isReady() const { return remainingSeconds() <= 0; }
  // Never more than one full countdown, even if the stored end time is further
  // off (a clock set back).
  double remainingSeconds() const;
  // "hh:mm:ss" while counting, readyText when ready.
  std::string remainingText() const;
  std::string storeKey() const { return "TimerButton." + buttonID; }

  void update() override;

  static void reflect(ClassBuilder<CountdownTimerButton>& c);

 private:
  double now() const;
  bool readyReported_ = false;
};

}  // namespace gf
