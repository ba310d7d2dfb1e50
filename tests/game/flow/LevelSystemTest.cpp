#include "game/flow/LevelSystem.h"

#include "FlowWorld.h"

#include <gtest/gtest.h>

namespace {

using gf::game::LevelSystem;

struct Grant {
  int requireExp;  // the threshold the level starts with
  int amount;
  int level, exp, nextRequireExp;
};

TEST(LevelSystemRule, SurplusCarriesOverAndEachLevelNeedsThirtyMore) {
  const Grant cases[] = {
      {30, 29, 1, 29, 30},
      {30, 30, 2, 0, 60},
      {30, 45, 2, 15, 60},
      {30, 95, 3, 5, 90},
      {30, 180, 4, 0, 120},
      // A designer's threshold of 0 is met by any experience once, then the
      // usual rise takes over.
      {0, 5, 2, 5, 30},
  };
  for (const Grant& g : cases) {
    FlowWorld fw;
    auto* levels = fw.world().createObject("Status").addComponent<LevelSystem>();
    levels->requireExp = g.requireExp;
    levels->GiveExp(g.amount);
    EXPECT_EQ(levels->level, g.level) << g.requireExp << " + " << g.amount;
    EXPECT_EQ(levels->exp, g.exp) << g.requireExp << " + " << g.amount;
    EXPECT_EQ(levels->requireExp, g.nextRequireExp) << g.requireExp << " + " << g.amount;
  }
}

}  // namespace
