/*
 * Writes the beaten level's number, its stats and its gift on the completion panel, and adds the
 * gift to the stored coins and lives. Level_Controller reaches the panel through instance, which
 * awake sets: it calls Change_Text_LEvel when a completion check starts and CheckGift once the
 * level is complete. Both take the level from the run context's Selected_Level.
 */
#include "game/flow/Level_Complete.h"

#include "game/flow/DDOL.h"
#include "game/flow/FlowCalls.h"
#include "game/flow/GiftTables.h"
#include "game/flow/LevelStats.h"
#include "game/profile/ProfileKeys.h"
#include "game/tables/GameTables.h"
#include "platform/core/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Text.h"

#include <string>

namespace gf::game {

void Level_Complete::reflect(gf::ClassBuilder<Level_Complete>& c) {
  c.staticRef("instance", &instance);
  c.field("Lvl_txt", &Level_Complete::Lvl_txt);
  c.field("Kills", &Level_Complete::Kills);
  c.field("Time", &Level_Complete::Time);
  c.field("Coin", &Level_Complete::Coin);
  c.field("Life", &Level_Complete::Life);
  c.op("Change_Text_LEvel", &Level_Complete::Change_Text_LEvel);
  c.op("CheckGift", &Level_Complete::CheckGift);
}

void Level_Complete::awake() {
  instance = this;
}

void Level_Complete::Change_Text_LEvel() {
  if (DDOL* ctx = runContext("Level_Complete"))
    setLabel(Lvl_txt, "Level : " + std::to_string(ctx->Selected_Level));
  labelLevelStats(Kills, Time);
}

void Level_Complete::CheckGift() {
  DDOL* ctx = runContext("Level_Complete");
  if (!ctx) return;
  const int level = ctx->Selected_Level;
  // The tables of the last home scene's map; they outlive that scene.
  const GiftTables& tables = levelGiftTables();
  // Both tables are read at level - 1 below, so the level must fit the shorter one: with 10 coin
  // entries and 8 life entries, level 9 pays neither coins nor lives.
  const bool known = level >= 1 && level <= static_cast<int>(tables.Coins_Gift.size()) &&
                     level <= static_cast<int>(tables.Lifes.size());
  if (!known) {
    gf::Log::errorf(
        "Level_Complete: the level map's Coins_Gift and Lifes have no entry for level {}; no gift", level);
    return;
  }
  const int coins = tables.Coins_Gift[level - 1];
  const int lives = tables.Lifes[level - 1];
  setLabel(Coin, "+" + std::to_string(coins));
  setLabel(Life, "+" + std::to_string(lives));
  gf::Log::infof("GIFT==>>> {}   life  {}", coins, lives);

  auto& store = gf::prefs();
  store.setInt(keys::kDoller, store.getInt(keys::kDoller) + coins);
  // The limit is tested before the gift is added, so the sum may pass it: with a limit of 5 and a
  // gift of 2, 5 lives become 7 while 6 stay 6.
  if (store.getInt(keys::kLife) <= economy().lives.giftPaidWhileAtMost)
    store.setInt(keys::kLife, store.getInt(keys::kLife) + lives);
}

}  // namespace gf::game
