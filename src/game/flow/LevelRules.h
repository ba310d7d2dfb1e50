#pragma once

#include <optional>

namespace gf::game {

// The level-number tables of the level starter and the spawner, kept apart
// from the components so they can be checked on their own.

// Which terrain variant is shown; Keep leaves the scene's saved activation.
enum class TerrainChoice { Keep, First, Second };

struct LevelStartChoice {
  TerrainChoice terrain = TerrainChoice::Keep;
  std::optional<int> startNumber;  // none: keep the scene's start number
};

// Start number and terrain for a level. Draws from gf::Random only for the
// level bands that draw.
LevelStartChoice chooseLevelStart(int selectedLevel);

// The pause between waves for a level; none where the level sets nothing.
std::optional<float> respawnDurationFor(int selectedLevel);

}  // namespace gf::game
