#pragma once

#include <vector>

namespace gf::game {
struct enamyController;
}

namespace gf::content::play {

// The second spawner's per-level table from the designer's level file: row L
// serves stored level L (row 0 is empty), and each level's enemy count is
// shared out over the `kinds` enemy kinds as evenly as it goes, the first
// kinds taking the remainder.
std::vector<gf::game::enamyController> secondSpawnerCounts(const std::vector<int>& enemyCounts, int kinds);

}  // namespace gf::content::play
