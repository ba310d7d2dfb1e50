#pragma once

#include <string>
#include <vector>

namespace gf {

// Writes RGBA rows (from the top) as a PNG. Writes to a temporary beside the
// target and renames it, so a failed write never leaves half a file under
// the target's name. False with the reason on failure.
bool writePng(const std::string& path, int width, int height, const std::vector<unsigned char>& rgba,
              std::string& why);

}  // namespace gf
