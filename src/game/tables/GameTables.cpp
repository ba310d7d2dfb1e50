/*
 * Holds the one set of tuning tables in use and replaces it only as a whole. Loading fills a local
 * set file by file and hands it to useGameTables once all have been read; gameTables() triggers
 * that load itself if nothing has been put in use yet.
 */
#include "game/tables/GameTables.h"

#include "platform/core/AssetRoot.h"
#include "platform/core/Log.h"

namespace gf::game {
namespace {

// One object for the whole run, so a reference taken to it never dangles
// when other tables are put in use.
GameTables& inUse() {
  static GameTables tables;
  return tables;
}
bool& loaded() {
  static bool done = false;
  return done;
}

template <class T, class Reader>
std::optional<TableProblem> readInto(const std::filesystem::path& file, T& out, Reader reader) {
  return readTableFile(file, [&](const TableObject& root) { out = reader(root); });
}

}  // namespace

std::optional<TableProblem> loadGameTables(const std::filesystem::path& root) {
  // The first refusal returns early and drops this local set, so tables from different loads never
  // mix.
  GameTables t;
  if (auto p = readInto(root / kEconomyTable, t.economy, readEconomy)) return p;
  if (auto p = readInto(root / kSpawnerTable, t.spawner, readSpawnerTuning)) return p;
  if (auto p = readInto(root / kLevelRulesTable, t.levelRules, readLevelRuleTable)) return p;
  if (auto p = readInto(root / kGunShopTable, t.gunShop, readGunShopTable)) return p;
  if (auto p = readInto(root / kPlayerUpgradeTable, t.playerUpgrade, readPlayerUpgradeTable)) return p;
  if (auto p = readInto(root / kSettingsTable, t.settings, readSettingsTable)) return p;
  useGameTables(std::move(t));
  return std::nullopt;
}

const GameTables& gameTables() {
  if (!loaded()) {
    if (auto problem = loadGameTables(assetRoot())) {
      Log::error(problem->message());
      // Also marks the tables as loaded, so a refused file is not read and logged again on every
      // access.
      useGameTables({});
    }
  }
  return inUse();
}

void useGameTables(GameTables tables) {
  // References to the tables themselves stay valid, but pointers to rows inside their vectors do
  // not survive this assignment.
  inUse() = std::move(tables);
  loaded() = true;
}

}  // namespace gf::game
