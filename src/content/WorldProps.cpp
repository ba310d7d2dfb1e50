/*
 * Reads the designer's prop placements from JSON, keeps one table in use for the run and spawns a
 * scene's share of it. Each row is checked against the prefab library while it is read, so the
 * prefabs must be loaded before the table. Placing looks up the scene by name in the table in use,
 * which is loaded on first access if nothing was put there earlier.
 */
#include "content/WorldProps.h"

#include "platform/core/AssetRoot.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/PrefabLibrary.h"
#include "platform/core/Tables.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"

namespace gf::content {
namespace {

// Far beyond any level's walls: a coordinate past it is a slip of the keys.
constexpr float kFarthest = 10000;
constexpr float kMostDegrees = 360;

// Indexes without a check; callers pass lists they asked for with exactly three numbers.
glm::vec3 vec3Of(const std::vector<float>& v) {
  return {v[0], v[1], v[2]};
}

PropPlacement readRow(const TableObject& row) {
  PropPlacement p;
  p.prefab = row.text("prefab");
  if (!PrefabLibrary::has(p.prefab))
    row.refuse("prefab", "names no prefab the game knows (\"" + p.prefab + "\")");
  p.name = row.has("name") ? row.text("name") : p.prefab;
  // Runs on the defaulted name too: a prefab whose own name contains "/" needs an explicit "name"
  // in its row.
  if (p.name.empty() || p.name.find('/') != std::string::npos)
    row.refuse("name", "must be a name without \"/\" (objects are found by path)");
  p.position = vec3Of(row.numbers("position", 3, -kFarthest, kFarthest));
  // Unlike the position, the rotation may be left out and then stays at zero degrees.
  if (row.has("rotation")) p.rotation = vec3Of(row.numbers("rotation", 3, -kMostDegrees, kMostDegrees));
  return p;
}

void readTable(const TableObject& root, WorldPropTable& table) {
  root.expectFormat(1);
  for (const std::string& scene : propScenes()) {
    if (!root.has(scene)) continue;
    // Creates the entry even when the section has no rows, so an empty section still gets a
    // "WorldProps" object when placed, while an absent one gets nothing.
    std::vector<PropPlacement>& rows = table.scenes[scene];
    for (const TableObject& row : root.rows(scene)) rows.push_back(readRow(row));
  }
}

WorldPropTable& inUse() {
  static WorldPropTable table;
  return table;
}
bool& loaded() {
  static bool done = false;
  return done;
}

}  // namespace

const std::vector<std::string>& propScenes() {
  static const std::vector<std::string> names{"Play", "Hunt"};
  return names;
}

// Leaves `error` untouched on success, so it must be empty on entry for callers that judge the
// result by it.
WorldPropTable loadWorldProps(const std::filesystem::path& file, std::string& error) {
  WorldPropTable table;
  if (auto problem = readTableFile(file, [&](const TableObject& root) { readTable(root, table); })) {
    error = problem->message();
    return {};
  }
  return table;
}

std::filesystem::path worldPropsFile() {
  return assetRoot() / "levels" / "world_props.json";
}

const WorldPropTable& worldProps() {
  if (!loaded()) {
    std::string error;
    WorldPropTable t = loadWorldProps(worldPropsFile(), error);
    if (!error.empty()) Log::error(error);
    // A failed load is put in use as an empty table, which keeps later calls from reading the file
    // and logging the fault again.
    useWorldProps(std::move(t));
  }
  return inUse();
}

void useWorldProps(WorldPropTable table) {
  inUse() = std::move(table);
  loaded() = true;
}

void placeWorldProps(gf::World& world, const std::string& sceneName) {
  // Refers into the shared table rather than a copy, so the table must not be replaced while the
  // loop below runs.
  const auto& scenes = worldProps().scenes;
  auto it = scenes.find(sceneName);
  if (it == scenes.end()) return;
  gf::GameObject& root = world.createObject("WorldProps");
  for (const PropPlacement& p : it->second) {
    gf::GameObject* prop = PrefabLibrary::spawn(world, p.prefab, p.position, gf::quatFromEuler(p.rotation));
    // One prop that fails to spawn is logged and skipped; the rest of the scene's props are still
    // placed.
    if (!prop) {
      Log::errorf("world props of \"{}\": prefab \"{}\" could not be placed", sceneName, p.prefab);
      continue;
    }
    prop->name = p.name;
    prop->setParent(&root, true);
  }
}

}  // namespace gf::content
