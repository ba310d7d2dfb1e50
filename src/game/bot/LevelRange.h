#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace gf::game {

// "A-B" (or a single "A"), levels 1 to `highest` with A <= B; nothing, with
// the reason, for anything else.
struct LevelRange {
  int first = 0, last = 0;
};
std::optional<LevelRange> parseLevelRange(std::string_view text, int highest, std::string& why);

}  // namespace gf::game
