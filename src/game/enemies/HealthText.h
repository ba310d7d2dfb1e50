#pragma once

#include <fmt/format.h>

#include <string>

namespace gf::game {

// Health as the readouts write it: general decimal notation with up to seven
// significant digits and no trailing zeros (100, 82.5).
inline std::string formatHealth(float value) {
  return fmt::format("{:.7g}", value);
}

}  // namespace gf::game
