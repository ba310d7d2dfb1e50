#include "content/LevelData.h"

#include "platform/core/AssetRoot.h"
#include "platform/core/Log.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <limits>

namespace gf::content {
namespace {

bool readCount(const nlohmann::json& row, const char* key, std::vector<int32_t>& out, std::string& why) {
  auto it = row.find(key);
  if (it == row.end()) {
    why = std::string("has no \"") + key + "\"";
    return false;
  }
  if (!it->is_number_integer()) {
    why = std::string("\"") + key + "\" is not a whole number";
    return false;
  }
  const auto v = it->get<int64_t>();
  if (v < 0 || v > std::numeric_limits<int32_t>::max()) {
    why = std::string("\"") + key + "\" is out of range";
    return false;
  }
  out.push_back(static_cast<int32_t>(v));
  return true;
}

}  // namespace

LevelData loadLevelData(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file);
  if (!in) {
    error = "cannot read level table " + file.string();
    return {};
  }
  nlohmann::json doc = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded()) {
    error = "level table " + file.string() + " is not valid JSON";
    return {};
  }
  auto levels = doc.find("levels");
  if (!doc.is_object() || levels == doc.end() || !levels->is_array() || levels->empty()) {
    error = "level table " + file.string() + " has no \"levels\" list";
    return {};
  }
  LevelData data;
  int expected = 1;
  for (const auto& row : *levels) {
    std::string why;
    if (!row.is_object()) {
      why = "is not an object";
    } else if (auto n = row.find("level");
               n == row.end() || !n->is_number_integer() || n->get<int64_t>() != expected) {
      // Rows out of order would silently shift every later level's tuning.
      why = "should be level " + std::to_string(expected);
    } else if (readCount(row, "Zombie_Numbers", data.Zombie_Numbers, why) &&
               readCount(row, "Coins_Gift", data.Coins_Gift, why) &&
               readCount(row, "Lifes", data.Lifes, why) &&
               readCount(row, "Enemy_Counts", data.Enemy_Counts, why)) {
      ++expected;
      continue;
    }
    error = "level table " + file.string() + ": row " + std::to_string(expected) + " " + why;
    return {};
  }
  return data;
}

std::filesystem::path levelDataFile() {
  return assetRoot() / "levels" / "levels.json";
}

const LevelData& levelData() {
  static const LevelData data = [] {
    std::string error;
    LevelData d = loadLevelData(levelDataFile(), error);
    if (!error.empty()) Log::error(error);
    return d;
  }();
  return data;
}

}  // namespace gf::content
