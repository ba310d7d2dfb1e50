#pragma once

#include <optional>
#include <vector>

namespace gf {
class TableObject;
}

namespace gf::game {

// Which terrain variant a level shows; Keep leaves the scene's saved activation.
enum class TerrainChoice { Keep, First, Second };

// A row applies from its level up to the level before the next row's; the
// first row also covers a run with no level chosen (level 0).
struct StartRule {
  int from = 1;
  TerrainChoice terrain = TerrainChoice::Keep;
  // Start numbers, one drawn with equal chance; a single one is taken
  // without a draw; none keeps the scene's start number.
  std::vector<int> startPoints;
};

struct RespawnRule {
  int from = 1;
  std::optional<float> seconds;  // none: the spawner keeps its own pause
};

// assets/tables/level_rules.json: per-level start point, terrain and pause
// between waves, as rows of level ranges.
struct LevelRuleTable {
  std::vector<StartRule> start;
  std::vector<RespawnRule> respawn;

  // The row that covers `level`; null only for an empty table.
  const StartRule* startFor(int level) const;
  const RespawnRule* respawnFor(int level) const;
};

LevelRuleTable readLevelRuleTable(const TableObject& root);

}  // namespace gf::game
