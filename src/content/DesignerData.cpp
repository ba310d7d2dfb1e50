#include "content/DesignerData.h"

#include "content/LevelData.h"
#include "content/WorldProps.h"
#include "content/hunt/HuntLayout.h"
#include "content/play/PlayLayout.h"
#include "game/audio/GameSounds.h"
#include "game/menus/Level_Menu.h"
#include "game/tables/GameTables.h"
#include "platform/core/AssetRoot.h"
#include "platform/core/PrefabLibrary.h"

#include <fmt/format.h>

namespace gf::content {
namespace {

// Every level the map can select needs its zombie number and gifts.
bool coversTheMap(const LevelData& levels, std::string& error) {
  const int rows = static_cast<int>(levels.levelCount());
  if (rows >= game::Level_Menu::kLevelCount) return true;
  error =
      TableProblem{levelDataFile().string(), "/levels",
                   fmt::format("has {} levels; the level map offers {}", rows, game::Level_Menu::kLevelCount)}
          .message();
  return false;
}

// A start number the gameplay scene has no start point for would leave the
// level without a player.
bool startPointsExist(const game::LevelRuleTable& rules, std::string& error) {
  for (size_t i = 0; i < rules.start.size(); ++i) {
    const auto& points = rules.start[i].startPoints;
    for (size_t j = 0; j < points.size(); ++j) {
      if (points[j] < play::kStartPointCount) continue;
      error = TableProblem{(assetRoot() / game::kLevelRulesTable).string(),
                           fmt::format("/start/{}/startPoints/{}", i, j),
                           fmt::format("start point {} is out of range (the gameplay scene has 0 to {})",
                                       points[j], play::kStartPointCount - 1)}
                  .message();
      return false;
    }
  }
  return true;
}

// Prefabs name the game's sounds, so those are known first.
bool loadPrefabs(std::string& error) {
  game::registerGameSounds();
  std::vector<std::string> faults;
  if (PrefabLibrary::loadAll(faults)) return true;
  error = fmt::format("{} prefab fault(s):", faults.size());
  for (const std::string& f : faults) error += "\n  " + f;
  return false;
}

// The hunt levels release the kinds the level table names; an unknown one
// would leave that kind's enemies out while still counting them.
bool enemyKindsExist(const LevelData& levels, std::string& error) {
  for (size_t k = 0; k < levels.Enemy_Kinds.size(); ++k) {
    if (PrefabLibrary::has(levels.Enemy_Kinds[k])) continue;
    error = TableProblem{levelDataFile().string(), fmt::format("/Enemy_Kinds/{}/prefab", k),
                         fmt::format("names the prefab \"{}\", which assets/prefabs does not hold",
                                     levels.Enemy_Kinds[k])}
                .message();
    return false;
  }
  return true;
}

}  // namespace

bool loadDesignerData(std::string& error) {
  if (auto problem = game::loadGameTables(assetRoot())) {
    error = problem->message();
    return false;
  }
  LevelData levels = loadLevelData(levelDataFile(), error);
  if (!error.empty()) return false;
  if (!coversTheMap(levels, error) || !startPointsExist(game::levelRules(), error)) return false;
  hunt::HuntLayout yard = hunt::loadHuntLayout(hunt::huntLayoutFile(), error);
  if (!error.empty()) return false;
  useLevelData(std::move(levels));
  hunt::useHuntLayout(std::move(yard));
  if (!loadPrefabs(error) || !enemyKindsExist(levelData(), error)) return false;
  // The placements name prefabs, so they are checked once those are known.
  WorldPropTable props = loadWorldProps(worldPropsFile(), error);
  if (!error.empty()) return false;
  useWorldProps(std::move(props));
  return true;
}

}  // namespace gf::content
