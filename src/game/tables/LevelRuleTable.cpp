/*
 * Reads the per-level start and respawn rules and finds the row that covers a level. A row states
 * only where it starts; its end is implied by the next row. The lookup therefore depends on the
 * order the reader enforces: both lists are non-empty, begin at level 1 and rise strictly.
 */
#include "game/tables/LevelRuleTable.h"

#include "platform/core/Tables.h"

#include <fmt/format.h>

namespace gf::game {
namespace {

constexpr int kMostLevels = 1'000'000;
constexpr int kMostStartPoints = 99;

template <class Row>
const Row* rowFor(const std::vector<Row>& rows, int level) {
  if (rows.empty()) return nullptr;
  // Starting from the first row is what covers level 0. The loop then keeps the last row that
  // starts at or below the level: with rows from 1, 5 and 10, level 7 gets the row from 5 and
  // level 40 the row from 10.
  const Row* found = &rows.front();
  for (const Row& r : rows)
    if (r.from <= level) found = &r;
  return found;
}

// Rows start at level 1 and rise, so every level falls in exactly one.
int readFrom(const TableObject& row, const char* list, size_t index, int previous) {
  const int from = row.integer("from", 1, kMostLevels);
  if (index == 0 && from != 1)
    row.refuse("from", fmt::format("the first row of \"{}\" must start at level 1", list));
  if (index > 0 && from <= previous)
    row.refuse("from",
               fmt::format("starts at level {}, not after the row before it (level {})", from, previous));
  return from;
}

TerrainChoice readTerrain(const TableObject& row) {
  const std::string t = row.text("terrain");
  if (t == "keep") return TerrainChoice::Keep;
  if (t == "Tarrain_obj1") return TerrainChoice::First;
  if (t == "Tarrain_obj2") return TerrainChoice::Second;
  // No return follows, so refuse must not come back to the caller. The names are compared exactly,
  // including their spelling in the table.
  row.refuse("terrain", "\"" + t + "\" is not \"Tarrain_obj1\", \"Tarrain_obj2\" or \"keep\"");
}

}  // namespace

const StartRule* LevelRuleTable::startFor(int level) const {
  return rowFor(start, level);
}

const RespawnRule* LevelRuleTable::respawnFor(int level) const {
  return rowFor(respawn, level);
}

LevelRuleTable readLevelRuleTable(const TableObject& root) {
  root.expectFormat(1);
  LevelRuleTable t;
  const auto startRows = root.rows("start");
  if (startRows.empty()) root.refuse("start", "\"start\" has no rows");
  for (size_t i = 0; i < startRows.size(); ++i) {
    const TableObject& row = startRows[i];
    StartRule r;
    // The first row passes 0 as the previous level because back() may not be called on an empty
    // list.
    r.from = readFrom(row, "start", i, i ? t.start.back().from : 0);
    r.terrain = readTerrain(row);
    if (row.has("startPoints")) {
      r.startPoints = row.integers("startPoints", 0, kMostStartPoints);
      // An absent list and an empty one would look the same in the rule, so only leaving it out is
      // accepted as "keep the scene's".
      if (r.startPoints.empty())
        row.refuse("startPoints", "\"startPoints\" is empty; leave it out to keep the scene's");
    }
    t.start.push_back(std::move(r));
  }
  const auto respawnRows = root.rows("respawn");
  if (respawnRows.empty()) root.refuse("respawn", "\"respawn\" has no rows");
  for (size_t i = 0; i < respawnRows.size(); ++i) {
    const TableObject& row = respawnRows[i];
    RespawnRule r;
    r.from = readFrom(row, "respawn", i, i ? t.respawn.back().from : 0);
    // Absent leaves the spawner's own pause in force, while a stated 0 is a real pause of no
    // length. The limit is one hour.
    if (row.has("seconds")) r.seconds = row.number("seconds", 0, 3600);
    t.respawn.push_back(r);
  }
  return t;
}

}  // namespace gf::game
