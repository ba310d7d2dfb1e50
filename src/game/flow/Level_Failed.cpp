/*
 * Labels the failure panel with the selected level, the kills and the played time.
 * PlayerDeathPanel finds it through instance, set in awake, and calls Change_Text_LEvel just
 * before it opens the panel.
 */
#include "game/flow/Level_Failed.h"

#include "game/flow/DDOL.h"
#include "game/flow/FlowCalls.h"
#include "game/flow/LevelStats.h"
#include "platform/ui/Text.h"

#include <string>

namespace gf::game {

void Level_Failed::reflect(gf::ClassBuilder<Level_Failed>& c) {
  c.staticRef("instance", &instance);
  c.field("LevelTxt", &Level_Failed::LevelTxt);
  c.field("Kills", &Level_Failed::Kills);
  c.field("Time", &Level_Failed::Time);
  c.op("Change_Text_LEvel", &Level_Failed::Change_Text_LEvel);
}

void Level_Failed::awake() {
  instance = this;
}

// Without a run context the level label keeps its old text, but the stats are still written.
void Level_Failed::Change_Text_LEvel() {
  if (DDOL* ctx = runContext("Level_Failed"))
    setLabel(LevelTxt, "Level : " + std::to_string(ctx->Selected_Level));
  labelLevelStats(Kills, Time);
}

}  // namespace gf::game
