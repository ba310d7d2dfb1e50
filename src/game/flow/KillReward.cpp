/*
 * Reads the stored reward settings once as an enemy starts, so a later change to them reaches only
 * enemies started afterwards.
 */
#include "game/flow/KillReward.h"

#include "game/profile/ProfileKeys.h"
#include "platform/prefs/PreferenceStore.h"

namespace gf::game {

void KillReward::reflect(gf::ClassBuilder<KillReward>& c) {
  c.field("exp", &KillReward::exp);
  c.field("fund", &KillReward::fund);
}

void KillReward::start() {
  exp = gf::prefs().getInt(keys::kExpReward);
  fund = gf::prefs().getInt(keys::kIncreaseCoinReward);
}

}  // namespace gf::game
