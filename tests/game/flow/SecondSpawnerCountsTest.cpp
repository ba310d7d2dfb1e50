/*
 * Checks how one total per level is spread over the enemy kinds as rows of a counts table.
 */
#include "content/play/SecondSpawnerCounts.h"

#include "game/flow/NewEnamyController.h"

#include <gtest/gtest.h>

namespace {

using gf::content::play::secondSpawnerCounts;

TEST(SecondSpawnerCounts, RowLServesStoredLevelLAndSharesItsCountOverTheKinds) {
  const auto rows = secondSpawnerCounts({3, 6, 9, 0}, 4);
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[0].enamyCounter, (std::vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(rows[1].enamyCounter, (std::vector<int>{1, 1, 1, 0}));
  // Level 2 has 6 enemies for 4 kinds: one each, and the remaining two go to the first kinds.
  EXPECT_EQ(rows[2].enamyCounter, (std::vector<int>{2, 2, 1, 1}));
  EXPECT_EQ(rows[3].enamyCounter, (std::vector<int>{3, 2, 2, 2}));
  EXPECT_EQ(rows[4].enamyCounter, (std::vector<int>{0, 0, 0, 0}));
}

}  // namespace
