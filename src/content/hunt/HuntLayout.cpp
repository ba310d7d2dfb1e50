/*
 * Reads the hunt level's points from a JSON table and keeps one layout in use for the whole
 * program. huntLayout() loads the file on first use unless useHuntLayout() has already put a
 * layout in place. A reference from huntLayout() stays valid, but its contents change with the
 * next useHuntLayout().
 */
#include "content/hunt/HuntLayout.h"

#include "platform/core/AssetRoot.h"
#include "platform/core/Log.h"
#include "platform/core/Tables.h"

#include <utility>

namespace gf::content::hunt {
namespace {

// The file gives x and z, each held within the yard; y is set to 0.
std::vector<glm::vec3> points(const TableObject& root, const char* key) {
  if (!root.has(key)) root.refuse("", std::string("has no \"") + key + "\" list");
  std::vector<glm::vec3> out;
  for (const TableObject& row : root.rows(key))
    out.emplace_back(row.number("x", -kYardHalfSize, kYardHalfSize), 0,
                     row.number("z", -kYardHalfSize, kYardHalfSize));
  // The spawner draws one of them; with none it would have nowhere to draw from.
  if (out.empty()) root.refuse(key, "is empty; at least one point is needed");
  return out;
}

HuntLayout& inUse() {
  static HuntLayout layout;
  return layout;
}
bool& loaded() {
  static bool done = false;
  return done;
}

}  // namespace

HuntLayout loadHuntLayout(const std::filesystem::path& file, std::string& error) {
  HuntLayout layout;
  if (auto problem = readTableFile(file, [&](const TableObject& root) {
        root.expectFormat(1);
        layout.playerStarts = points(root, "playerStarts");
        layout.enemySpawns = points(root, "enemySpawns");
      })) {
    error = problem->message();
    // Starts may already be filled when the spawns fail, so the half-read layout is dropped.
    return {};
  }
  return layout;
}

std::filesystem::path huntLayoutFile() {
  return assetRoot() / "levels" / "hunt.json";
}

const HuntLayout& huntLayout() {
  if (!loaded()) {
    std::string error;
    HuntLayout layout = loadHuntLayout(huntLayoutFile(), error);
    if (!error.empty()) Log::error(error);
    // Put in use even when empty, so a fault is logged once, not at each call.
    useHuntLayout(std::move(layout));
  }
  return inUse();
}

void useHuntLayout(HuntLayout layout) {
  inUse() = std::move(layout);
  loaded() = true;
}

}  // namespace gf::content::hunt
