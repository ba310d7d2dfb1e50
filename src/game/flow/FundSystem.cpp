/*
 * Counts the level's coins and rewrites the label after each change made through AddFund() or
 * TakeFund().
 */
#include "game/flow/FundSystem.h"

#include "game/flow/FlowCalls.h"
#include "game/profile/ProfileKeys.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Text.h"

#include <string>

namespace gf::game {

void FundSystem::reflect(gf::ClassBuilder<FundSystem>& c) {
  c.field("fund", &FundSystem::fund);
  c.field("fundText", &FundSystem::fundText);
  c.op("GetFund", &FundSystem::GetFund);
  c.op("AddFund", &FundSystem::AddFund);
  c.op("TakeFund", &FundSystem::TakeFund);
  c.op("UpdateUI", &FundSystem::UpdateUI);
}

void FundSystem::start() {
  fundText = labelAt("UI/InGameUI/CharacterStatus/FundText", "FundSystem");
  UpdateUI();
}

int FundSystem::GetFund() {
  return fund;
}

void FundSystem::AddFund(int amount) {
  fund += amount;
  // The balance is read back before adding, so coins already stored are kept: with fund at 20 and
  // 500 stored, adding 5 gives 25 and 505.
  gf::prefs().setInt(keys::kDoller, gf::prefs().getInt(keys::kDoller) + amount);
  UpdateUI();
}

void FundSystem::TakeFund(int amount) {
  fund -= amount;
  UpdateUI();
}

void FundSystem::UpdateUI() {
  setLabel(fundText, "Coin: " + std::to_string(fund));
}

}  // namespace gf::game
