#include "content/LevelData.h"

#include "platform/core/AssetRoot.h"
#include "platform/core/Log.h"
#include "platform/core/Tables.h"

#include <limits>

namespace gf::content {
namespace {

constexpr int kMostCount = std::numeric_limits<int32_t>::max();

void readLevels(const TableObject& root, LevelData& data) {
  if (!root.has("levels")) root.refuse("", "has no \"levels\" list");
  const std::vector<TableObject> rows = root.rows("levels");
  if (rows.empty()) root.refuse("levels", "has no \"levels\" list (it is empty)");
  int expected = 1;
  for (const TableObject& row : rows) {
    // Rows out of order would silently shift every later level's tuning.
    if (!row.has("level") || row.integer("level", std::numeric_limits<int>::min(), kMostCount) != expected)
      row.refuse("level", "row " + std::to_string(expected) + " should be level " + std::to_string(expected));
    data.Zombie_Numbers.push_back(row.integer("Zombie_Numbers", 0, kMostCount));
    data.Coins_Gift.push_back(row.integer("Coins_Gift", 0, kMostCount));
    data.Lifes.push_back(row.integer("Lifes", 0, kMostCount));
    data.Enemy_Counts.push_back(row.integer("Enemy_Counts", 0, kMostCount));
    ++expected;
  }
}

// One table for the whole run, so references to it never dangle.
LevelData& inUse() {
  static LevelData data;
  return data;
}
bool& loaded() {
  static bool done = false;
  return done;
}

}  // namespace

LevelData loadLevelData(const std::filesystem::path& file, std::string& error) {
  LevelData data;
  if (auto problem = readTableFile(file, [&](const TableObject& root) { readLevels(root, data); })) {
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
    useLevelData(std::move(d));
  }
  return inUse();
}

void useLevelData(LevelData data) {
  inUse() = std::move(data);
  loaded() = true;
}

}  // namespace gf::content
