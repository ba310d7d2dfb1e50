#pragma once

namespace gf::game {

// Writes one gun's stat record the way the gun upgrades keep it. The
// upgrades (menus) are built on the profile, not the other way round, so the
// first-run check reaches them through this link, which the menus fill in at
// start-up. It returns false when no upgrades controller is in the scene.
using GunStatWriter = bool (*)(int gun, int level, int damage, int bulletPerMag, int reload, int maxAmmo,
                               int range, float recoil, int steady);
GunStatWriter& gunStatWriter();

}  // namespace gf::game
