#pragma once

namespace gf::game {

// The eight figures of one gun's statistics at one upgrade level: what the
// profile stores per gun number (n + "_GunLevel" and the seven keys beside
// it) and what each row of the upgrade tables writes there.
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

}  // namespace gf::game
