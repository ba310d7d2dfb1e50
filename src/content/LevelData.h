#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace gf::content {

// The designer's per-level tables, index = level - 1. Empty tables mean the
// file could not be used; the error has been logged and callers that need an
// entry report its absence themselves.
struct LevelData {
  std::vector<int32_t> Zombie_Numbers;
  std::vector<int32_t> Coins_Gift;
  std::vector<int32_t> Lifes;
  std::vector<int32_t> Enemy_Counts;

  size_t levelCount() const { return Zombie_Numbers.size(); }
};

// Parses a level table file. On any fault it returns empty tables and puts a
// message naming the file and the row into `error`.
LevelData loadLevelData(const std::filesystem::path& file, std::string& error);

// assets/levels/levels.json, read once per process.
const LevelData& levelData();
std::filesystem::path levelDataFile();

}  // namespace gf::content
