#pragma once

#include <filesystem>

namespace gf {

// Where the designer's data lives. In order: the root set by the command
// line, the GRAVEFIRE_ASSETS environment variable, then the source tree's
// assets/ folder the binary was built from. Every loader of assets/ goes
// through here so the game can run against an edited copy.
std::filesystem::path assetRoot();
void setAssetRoot(const std::filesystem::path& root);

}  // namespace gf
