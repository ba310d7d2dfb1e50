#pragma once

#include "game/tables/Economy.h"
#include "game/tables/GunShopTable.h"
#include "game/tables/LevelRuleTable.h"
#include "game/tables/PlayerUpgradeTable.h"
#include "game/tables/SettingsTable.h"
#include "game/tables/SpawnerTuning.h"
#include "platform/core/Tables.h"

#include <filesystem>
#include <optional>

namespace gf::game {

// The designer's tuning tables of assets/tables, read once at start-up.
struct GameTables {
  Economy economy;
  SpawnerTuning spawner;
  LevelRuleTable levelRules;
  GunShopTable gunShop;
  PlayerUpgradeTable playerUpgrade;
  SettingsTable settings;
};

// The table files, relative to the asset root.
inline constexpr const char* kEconomyTable = "tables/economy.json";
inline constexpr const char* kSpawnerTable = "tables/spawner.json";
inline constexpr const char* kLevelRulesTable = "tables/level_rules.json";
inline constexpr const char* kGunShopTable = "tables/gun_shop.json";
inline constexpr const char* kPlayerUpgradeTable = "tables/player_upgrade.json";
inline constexpr const char* kSettingsTable = "tables/settings.json";

// Reads every table under `assetRoot`. On a refusal, returns it and leaves
// the tables in use as they were.
std::optional<TableProblem> loadGameTables(const std::filesystem::path& assetRoot);

// The tables in use. Start-up loads them; code that runs without that
// start-up (unit tests) gets the shipped ones, loaded on first use; should
// those be refused, the error is logged and every value reads as zero.
const GameTables& gameTables();
inline const Economy& economy() {
  return gameTables().economy;
}
inline const SpawnerTuning& spawnerTuning() {
  return gameTables().spawner;
}
inline const LevelRuleTable& levelRules() {
  return gameTables().levelRules;
}
inline const GunShopTable& gunShopTable() {
  return gameTables().gunShop;
}
inline const PlayerUpgradeTable& playerUpgradeTable() {
  return gameTables().playerUpgrade;
}
inline const SettingsTable& settingsTable() {
  return gameTables().settings;
}

// Puts `tables` in use (tests of edited tuning).
void useGameTables(GameTables tables);

}  // namespace gf::game
