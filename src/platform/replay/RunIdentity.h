#pragma once

#include <filesystem>
#include <string>

namespace gf::replay {

// The linker's build identity of the running game (hex), so a replay knows
// whether the binary that plays it is the one that recorded it; "unknown"
// when the binary carries none.
std::string buildIdentity();

// A digest (hex) of every file under the data folder, names and contents, so
// a replay against edited levels or tables says so.
std::string assetsIdentity(const std::filesystem::path& root);

}  // namespace gf::replay
