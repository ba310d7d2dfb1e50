/*
 * Turns a list of enemy totals into rows of per-kind counts; a negative total or kind count is
 * treated as zero.
 */
#include "content/play/SecondSpawnerCounts.h"

#include "game/flow/NewEnamyController.h"

#include <algorithm>

namespace gf::content::play {

std::vector<gf::game::enamyController> secondSpawnerCounts(const std::vector<int>& enemyCounts, int kinds) {
  kinds = std::max(kinds, 0);
  std::vector<gf::game::enamyController> rows(enemyCounts.size() + 1);
  rows[0].enamyCounter.assign(static_cast<size_t>(kinds), 0);
  for (size_t level = 1; level < rows.size(); ++level) {
    const int total = std::max(enemyCounts[level - 1], 0);
    auto& counts = rows[level].enamyCounter;
    // A total of 7 over three kinds gives 3, 2, 2; with no kinds the body, and so the division, is
    // skipped.
    for (int k = 0; k < kinds; ++k) counts.push_back(total / kinds + (k < total % kinds ? 1 : 0));
  }
  return rows;
}

}  // namespace gf::content::play
