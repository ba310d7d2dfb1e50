#pragma once

#include "game/tables/GunStats.h"

#include <optional>

namespace gf::game {

inline constexpr int kGunNumbers = 6;

// Gun number `gun`'s record as stored now; absent keys read 0.
GunStatRecord readGunStatRecord(int gun);
// The record every profile starts with (level 1, no upgrade steps), for
// gun numbers 1 to 6.
std::optional<GunStatRecord> firstGunStatRecord(int gun);

}  // namespace gf::game
