#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace gf::game {

// Integer health may sink far below 0 under repeated blows, and designers and
// scripts can pass any damage value, so sums are taken wide and held to what
// an int32 can show instead of overflowing.
inline std::int32_t saturatedInt(std::int64_t value) {
  using Limits = std::numeric_limits<std::int32_t>;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

}  // namespace gf::game
