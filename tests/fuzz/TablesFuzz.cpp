// The designer's tuning tables (assets/tables) from any bytes, each through
// the reader the game uses for it: refused with the place and the reason, or
// read; never a crash, whichever table the bytes were meant to be.
#include "FuzzTarget.h"

#include "game/tables/GameTables.h"
#include "platform/core/Tables.h"

namespace {

template <class Reader>
void readAs(const std::string& text, const char* file, Reader reader) {
  auto problem = gf::readTableText(text, file, [&](const gf::TableObject& root) { (void)reader(root); });
  if (problem && (problem->file != file || problem->why.empty()))
    gf::fuzz::broken("a refusal without its file or its reason");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  gf::fuzz::quietStart();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  namespace game = gf::game;
  const std::string text = gf::fuzz::text(data, size);
  readAs(text, game::kEconomyTable, game::readEconomy);
  readAs(text, game::kSpawnerTable, game::readSpawnerTuning);
  readAs(text, game::kLevelRulesTable, game::readLevelRuleTable);
  readAs(text, game::kGunShopTable, game::readGunShopTable);
  readAs(text, game::kPlayerUpgradeTable, game::readPlayerUpgradeTable);
  readAs(text, game::kSettingsTable, game::readSettingsTable);
  gf::fuzz::forgetLog();
  return 0;
}
