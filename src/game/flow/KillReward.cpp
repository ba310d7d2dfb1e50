#include "game/flow/KillReward.h"

#include "platform/prefs/PreferenceStore.h"

namespace gf::game {

void KillReward::reflect(gf::ClassBuilder<KillReward>& c) {
  c.field("exp", &KillReward::exp);
  c.field("fund", &KillReward::fund);
}

void KillReward::start() {
  exp = gf::prefs().getInt("EXP_reward_");
  fund = gf::prefs().getInt("Increase_Coin_Reward");
}

}  // namespace gf::game
