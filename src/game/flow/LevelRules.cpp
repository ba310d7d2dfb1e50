/*
 * Turns a level's rows in the rule table into a start choice and a wave pause; the overloads
 * without a table use the shared one.
 */
#include "game/flow/LevelRules.h"

#include "game/tables/GameTables.h"
#include "platform/core/Random.h"

namespace gf::game {

LevelStartChoice chooseLevelStart(const LevelRuleTable& rules, int level) {
  LevelStartChoice c;
  const StartRule* rule = rules.startFor(level);
  if (!rule) return c;
  c.terrain = rule->terrain;
  // An empty list leaves startNumber unset. The random index relies on range() leaving out its
  // upper bound: three points must give 0, 1 or 2.
  const auto& points = rule->startPoints;
  if (points.size() == 1)
    c.startNumber = points.front();
  else if (!points.empty())
    c.startNumber = points[static_cast<size_t>(gf::Random::range(0, static_cast<int>(points.size())))];
  return c;
}

LevelStartChoice chooseLevelStart(int level) {
  return chooseLevelStart(levelRules(), level);
}

std::optional<float> respawnDurationFor(const LevelRuleTable& rules, int level) {
  const RespawnRule* rule = rules.respawnFor(level);
  return rule ? rule->seconds : std::nullopt;
}

std::optional<float> respawnDurationFor(int level) {
  return respawnDurationFor(levelRules(), level);
}

}  // namespace gf::game
