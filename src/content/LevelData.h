#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace gf::content {

// The designer's per-level tables, index = level - 1. The game does not
// start with a faulty file; empty tables are left only where it was read
// without that check (unit tests), and callers that need an entry report
// its absence themselves.
struct LevelData {
  std::vector<int32_t> Zombie_Numbers;
  std::vector<int32_t> Coins_Gift;
  std::vector<int32_t> Lifes;
  // The behaviour-driven enemies' prefabs, in kind order, and for every
  // level one count per kind in that order.
  std::vector<std::string> Enemy_Kinds;
  std::vector<std::vector<int32_t>> Enemy_Counts;

  size_t levelCount() const { return Zombie_Numbers.size(); }
};

// The second spawner's extra enemies are drawn from the first four kinds.
inline constexpr int kLeastEnemyKinds = 4;

// Parses a level table file. On any fault it returns empty tables and puts a
// message naming the file, the place and the reason into `error`.
LevelData loadLevelData(const std::filesystem::path& file, std::string& error);
// The same over text already in memory; `file` only names it in messages.
LevelData parseLevelData(const std::string& text, const std::string& file, std::string& error);

// assets/levels/levels.json, as start-up put it in use; code that runs
// without that start-up (unit tests) loads it on first use, logging a fault.
const LevelData& levelData();
void useLevelData(LevelData data);
std::filesystem::path levelDataFile();

}  // namespace gf::content
