#include "game/flow/LevelRules.h"

#include "platform/core/Random.h"

namespace gf::game {

LevelStartChoice chooseLevelStart(int level) {
  LevelStartChoice c;
  if (level <= 9) {
    const int d = gf::Random::range(1, 5);
    c.startNumber = (d == 1 || d == 3) ? 5 : 6;
    c.terrain = TerrainChoice::First;
  } else if (level >= 11 && level <= 14) {
    c.startNumber = 2;
    c.terrain = TerrainChoice::First;
  } else if (level >= 17 && level <= 29) {
    const int d = gf::Random::range(1, 5);
    c.startNumber = (d == 1 || d == 3) ? 4 : 8;
    c.terrain = TerrainChoice::Second;
  } else if (level >= 32) {
    const int d = gf::Random::range(0, 8);
    switch (d) {
      case 0:
      case 1:
      case 3:
        c.startNumber = 0;
        break;
      case 2:
      case 4:
        c.startNumber = 7;
        break;
      case 5:
      case 7:
        c.startNumber = 1;
        break;
      default:
        c.startNumber = 3;
        break;
    }
    c.terrain = TerrainChoice::Second;
  }
  // 10, 15, 16, 30 and 31 keep what the scene was saved with.
  return c;
}

std::optional<float> respawnDurationFor(int level) {
  if (level <= 4) return 3.f;
  if (level >= 6 && level <= 14) return 5.f;
  if (level >= 17 && level <= 29) return 7.f;
  if (level >= 32) return 9.f;
  return std::nullopt;  // 5, 15, 16, 30 and 31
}

}  // namespace gf::game
