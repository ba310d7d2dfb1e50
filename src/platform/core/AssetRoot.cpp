/*
 * Picks the folder asset paths start from, deciding afresh on each call so a later setAssetRoot
 * takes effect.
 */
#include "platform/core/AssetRoot.h"

#include <cstdlib>

namespace gf {
namespace {
std::filesystem::path& chosenRoot() {
  static std::filesystem::path root;
  return root;
}
}  // namespace

std::filesystem::path assetRoot() {
  if (!chosenRoot().empty()) return chosenRoot();
  // An empty variable counts as unset.
  if (const char* env = std::getenv("GRAVEFIRE_ASSETS"); env && *env) return env;
  return GF_ASSET_DIR;
}

void setAssetRoot(const std::filesystem::path& root) { chosenRoot() = root; }

}  // namespace gf
