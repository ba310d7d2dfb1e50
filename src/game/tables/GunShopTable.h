#pragma once

#include "game/tables/GunStats.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace gf {
class TableObject;
}

namespace gf::game {

// One upgrade level of a gun: the stat record it stores, and the price of
// the level after it.
struct GunStatRow {
  GunStatRecord stats;
  int nextPrice = 0;
};

// The records one kind of gun is upgraded through.
struct UpgradeBranch {
  int gun = 0;  // the gun number whose record the branch writes
  // Reaching level 1 (a gun with no record) writes only this price, if any.
  std::optional<int> priceOnlyLevel1;
  std::vector<GunStatRow> rows;  // by rising level, from level 2

  const GunStatRow* row(int level) const;
};

// assets/tables/gun_shop.json: what the shop sells, how the stat bars are
// scaled, what each upgrade level writes and how upgrades show in a level.
struct GunShopTable {
  static constexpr int kSlots = 6;

  struct Slot {
    std::string name;
    int price = 0;
    std::string prefab;  // the weapon whose model the shop shows
    std::string icon;    // the picture on its tile
  };
  std::array<Slot, kSlots> slots;

  // The full scale of each stat bar.
  struct BarScales {
    int damage = 1, magazine = 1, reload = 1, maxAmmo = 1, range = 1, steady = 1;
    float recoil = 1;
  } barScales;

  UpgradeBranch pistol, shotgun, smg, rifle;

  float previewTurnDegreesPerSecond = 0;

  // How an upgraded gun fights in a level.
  struct InLevel {
    float reloadSpeedPerStep = 0;
    float spreadPerSteadyStep = 0;
    float minSpread = 1;
    int spareLoadsPerMaxAmmoStep = 0;
  } inLevel;

  // The branch a shop slot is upgraded on: the two second entries share the
  // sub-machine gun's and the rifle's. Null outside 0..5.
  const UpgradeBranch* branchOfSlot(int slot) const;
  // The branch that writes gun number `gun`'s record; null for 5, 6 and others.
  const UpgradeBranch* branchOfGun(int gun) const;
};

GunShopTable readGunShopTable(const TableObject& root);

}  // namespace gf::game
