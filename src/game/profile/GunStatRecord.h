#pragma once

#include <optional>

namespace gf::game {

// The eight figures stored for one gun number (n + "_GunLevel" and the
// seven keys beside it).
struct GunStatRecord {
  int level = 0;
  int damage = 0;
  int bulletPerMag = 0;
  int reload = 0;
  int maxAmmo = 0;
  int range = 0;
  float recoil = 0;
  int steady = 0;
};

inline constexpr int kGunNumbers = 6;

// Gun number `gun`'s record as stored now; absent keys read 0.
GunStatRecord readGunStatRecord(int gun);
// The record every profile starts with (level 1, no upgrade steps), for
// gun numbers 1 to 6.
std::optional<GunStatRecord> firstGunStatRecord(int gun);

}  // namespace gf::game
