#pragma once

#include "game/tables/LevelRuleTable.h"

#include <optional>

namespace gf::game {

// The per-level rules of the level starter and the spawner, from the level
// rule table (assets/tables/level_rules.json), kept apart from the
// components so they can be checked on their own.

struct LevelStartChoice {
  TerrainChoice terrain = TerrainChoice::Keep;
  std::optional<int> startNumber;  // none: keep the scene's start number
};

// Start number and terrain for a level. Draws from gf::Random only for rows
// that offer more than one start point.
LevelStartChoice chooseLevelStart(int selectedLevel);
LevelStartChoice chooseLevelStart(const LevelRuleTable& rules, int selectedLevel);

// The pause between waves for a level; none where the level sets nothing.
std::optional<float> respawnDurationFor(int selectedLevel);
std::optional<float> respawnDurationFor(const LevelRuleTable& rules, int selectedLevel);

}  // namespace gf::game
