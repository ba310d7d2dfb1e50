/*
 * Shows earned experience and coins as one running message. Show adds to the totals, rewrites the
 * label and restarts the clearLater routine, which blanks the label and zeroes the totals once no
 * new reward has come for five seconds.
 */
#include "game/flow/RewardText.h"

#include "game/flow/FlowCalls.h"
#include "platform/ui/Text.h"

#include <string>

namespace gf::game {

void RewardText::reflect(gf::ClassBuilder<RewardText>& c) {
  c.field("rewardText", &RewardText::rewardText);
  c.field("accumulatedExp", &RewardText::accumulatedExp);
  c.field("accumulatedFund", &RewardText::accumulatedFund);
  c.op("Show", &RewardText::Show);
}

void RewardText::start() {
  rewardText = labelAt("UI/InGameUI/Info/RewardText", "RewardText");
}

void RewardText::Show(int exp, int fund) {
  // The pending clear must be stopped first, or it would wipe the new total early. Show(10, 5) and
  // then Show(20, 5) two seconds later reads "EXP +30" and "Coin +10", and the five seconds start
  // again.
  if (updateRewardTextCo) stopRoutine(updateRewardTextCo);
  accumulatedExp += exp;
  accumulatedFund += fund;
  setLabel("EXP +" + std::to_string(accumulatedExp) + "\nCoin +" + std::to_string(accumulatedFund));
  updateRewardTextCo = startRoutine(clearLater());
}

gf::Routine RewardText::clearLater() {
  co_await gf::WaitSeconds{5};
  setLabel("");
  accumulatedExp = 0;
  accumulatedFund = 0;
  // Drops the handle of the routine that is ending, so the next Show has nothing to stop.
  updateRewardTextCo = {};
}

void RewardText::setLabel(const std::string& s) {
  game::setLabel(rewardText, s);
}

}  // namespace gf::game
