#pragma once

#include <string>
#include <vector>

namespace gf {

// Writes RGBA rows (from the top) as a PNG. Writes to a fresh temporary
// beside the target and renames it, so a failed write never leaves half a
// file under the target's name. Only an earlier PNG is replaced: a link, a
// folder or any other file at the path is refused and left as it was. False
// with the reason on failure.
bool writePng(const std::string& path, int width, int height, const std::vector<unsigned char>& rgba,
              std::string& why);

}  // namespace gf
