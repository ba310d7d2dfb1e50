/*
 * Reads the per-level tables from JSON and holds the one copy in use for the run. A file or a text
 * in memory goes through the same row reader, which fills parallel vectors with one entry per
 * level. Loading hands back a separate value and leaves the copy in use alone; that changes only
 * when a table is put in use, either explicitly or by the first access that finds none.
 */
#include "content/LevelData.h"

#include "platform/core/AssetRoot.h"
#include "platform/core/Log.h"
#include "platform/core/Tables.h"

#include <limits>
#include <string>
#include <utility>

namespace gf::content {
namespace {

constexpr int kMostCount = std::numeric_limits<int32_t>::max();

void readKinds(const TableObject& root, LevelData& data) {
  if (!root.has("Enemy_Kinds")) root.refuse("", "has no \"Enemy_Kinds\" list");
  for (const TableObject& kind : root.rows("Enemy_Kinds")) data.Enemy_Kinds.push_back(kind.text("prefab"));
  if (static_cast<int>(data.Enemy_Kinds.size()) < kLeastEnemyKinds)
    root.refuse("Enemy_Kinds", "names " + std::to_string(data.Enemy_Kinds.size()) + " kinds; at least " +
                                   std::to_string(kLeastEnemyKinds) + " are needed");
}

void readLevels(const TableObject& root, LevelData& data) {
  // The kinds come first because each level's Enemy_Counts must be as long as their list.
  readKinds(root, data);
  if (!root.has("levels")) root.refuse("", "has no \"levels\" list");
  const std::vector<TableObject> rows = root.rows("levels");
  if (rows.empty()) root.refuse("levels", "has no \"levels\" list (it is empty)");
  // Level numbers start at 1 and rise by one per row: rows numbered 1, 3 are refused at the
  // second, with "row 2 should be level 2".
  int expected = 1;
  for (const TableObject& row : rows) {
    // Rows out of order would silently shift every later level's tuning.
    if (!row.has("level") || row.integer("level", std::numeric_limits<int>::min(), kMostCount) != expected)
      row.refuse("level", "row " + std::to_string(expected) + " should be level " + std::to_string(expected));
    // Every row adds one entry to each per-level vector, which keeps index = level - 1 true for
    // all of them and lets levelCount() measure just one.
    data.Zombie_Numbers.push_back(row.integer("Zombie_Numbers", 0, kMostCount));
    data.Coins_Gift.push_back(row.integer("Coins_Gift", 0, kMostCount));
    data.Lifes.push_back(row.integer("Lifes", 0, kMostCount));
    // A missing count would leave that kind out of the level unseen; an
    // extra one would belong to no kind.
    std::vector<int32_t> counts = row.integers("Enemy_Counts", 0, kMostCount);
    if (counts.size() != data.Enemy_Kinds.size())
      row.refuse("Enemy_Counts", "gives " + std::to_string(counts.size()) +
                                     " counts; there is one for each of the " +
                                     std::to_string(data.Enemy_Kinds.size()) + " Enemy_Kinds");
    data.Enemy_Counts.push_back(std::move(counts));
    ++expected;
  }
}

// One table for the whole run, so references to it never dangle.
LevelData& inUse() {
  static LevelData data;
  return data;
}
// Kept apart from the data because an empty table can also be the result of a load that failed.
bool& loaded() {
  static bool done = false;
  return done;
}

}  // namespace

// `error` is written only on a fault and not cleared on success, so callers that test it for
// emptiness must pass in an empty string.
LevelData loadLevelData(const std::filesystem::path& file, std::string& error) {
  LevelData data;
  if (auto problem = readTableFile(file, [&](const TableObject& root) { readLevels(root, data); })) {
    error = problem->message();
    // Rows read before the fault are dropped, so no caller sees a half-filled table.
    return {};
  }
  return data;
}

LevelData parseLevelData(const std::string& text, const std::string& file, std::string& error) {
  LevelData data;
  if (auto problem = readTableText(text, file, [&](const TableObject& root) { readLevels(root, data); })) {
    error = problem->message();
    return {};
  }
  return data;
}

std::filesystem::path levelDataFile() {
  return assetRoot() / "levels" / "levels.json";
}

const LevelData& levelData() {
  if (!loaded()) {
    std::string error;
    LevelData d = loadLevelData(levelDataFile(), error);
    if (!error.empty()) Log::error(error);
    // Put in use even after a fault: the empty tables then count as loaded, and later calls
    // neither read the file nor log again.
    useLevelData(std::move(d));
  }
  return inUse();
}

// Assigns into the same object, so a reference from levelData() stays good and sees the new
// tables, but references to elements inside the old vectors do not survive.
void useLevelData(LevelData data) {
  inUse() = std::move(data);
  loaded() = true;
}

}  // namespace gf::content
