/*
 * Reads the gun shop's table and answers which upgrade records belong to a slot, a gun number or a
 * level. Six slots share four branches, and each branch writes the record of one gun number. The
 * reader enforces what the lookups and the shop rely on: exactly six slots, bar scales above zero
 * and levels that rise within a branch. The lookups return pointers into the table, valid only as
 * long as its contents are not replaced.
 */
#include "game/tables/GunShopTable.h"

#include "platform/core/Tables.h"

#include <fmt/format.h>

namespace gf::game {
namespace {

constexpr int kMostCoins = 1'000'000'000;
constexpr int kMostFigure = 100'000;
constexpr int kMostLevel = 1'000;

GunStatRow readRow(const TableObject& row) {
  GunStatRow r;
  // Rows begin at level 2; level 1 has no row and is covered by the branch's optional
  // priceOnlyLevel1.
  r.stats.level = row.integer("level", 2, kMostLevel);
  r.stats.damage = row.integer("damage", 0, kMostFigure);
  r.stats.bulletPerMag = row.integer("bulletPerMag", 0, kMostFigure);
  r.stats.reload = row.integer("reload", 0, kMostFigure);
  r.stats.maxAmmo = row.integer("maxAmmo", 0, kMostFigure);
  r.stats.range = row.integer("range", 0, kMostFigure);
  r.stats.recoil = row.number("recoil", 0, kMostFigure);
  r.stats.steady = row.integer("steady", 0, kMostFigure);
  r.nextPrice = row.integer("nextPrice", 0, kMostCoins);
  return r;
}

UpgradeBranch readBranch(const TableObject& branches, const char* name, int gun) {
  const TableObject b = branches.object(name);
  UpgradeBranch out;
  // Both limits are the expected number, so the file must name exactly the gun this branch is read
  // for.
  out.gun = b.integer("gun", gun, gun);
  // Left unset when absent, which differs from a stated price of 0.
  if (b.has("priceOnlyLevel1")) out.priceOnlyLevel1 = b.integer("priceOnlyLevel1", 0, kMostCoins);
  const auto rows = b.rows("rows");
  for (const TableObject& row : rows) {
    GunStatRow r = readRow(row);
    // Levels 2, 3, 3 are refused at the third row. Gaps are accepted: 2, 3, 5 passes.
    if (!out.rows.empty() && r.stats.level <= out.rows.back().stats.level)
      row.refuse("level", fmt::format("level {} does not come after level {}", r.stats.level,
                                      out.rows.back().stats.level));
    out.rows.push_back(r);
  }
  return out;
}

}  // namespace

// Gives null for a level without a row: level 1, one past the last row, or one in a gap. Callers
// have to check.
const GunStatRow* UpgradeBranch::row(int level) const {
  for (const GunStatRow& r : rows)
    if (r.stats.level == level) return &r;
  return nullptr;
}

const UpgradeBranch* GunShopTable::branchOfSlot(int slot) const {
  switch (slot) {
    case 0:
      return &pistol;
    case 1:
      return &shotgun;
    case 2:
    case 4:
      return &smg;
    case 3:
    case 5:
      return &rifle;
    default:
      return nullptr;
  }
}

const UpgradeBranch* GunShopTable::branchOfGun(int gun) const {
  // Guns 5 and 6 are kept out here because branchOfSlot would give them the branches that write
  // the records of guns 3 and 4.
  return gun >= 1 && gun <= 4 ? branchOfSlot(gun - 1) : nullptr;
}

GunShopTable readGunShopTable(const TableObject& root) {
  root.expectFormat(1);
  GunShopTable t;
  const auto slots = root.rows("slots");
  // Checked before the loop, which indexes the fixed array of six by the file's row count.
  if (slots.size() != GunShopTable::kSlots)
    root.refuse("slots",
                fmt::format("has {} rows; the shop has {} slots", slots.size(), GunShopTable::kSlots));
  for (size_t i = 0; i < slots.size(); ++i) {
    t.slots[i].name = slots[i].text("name");
    t.slots[i].price = slots[i].integer("price", 0, kMostCoins);
    t.slots[i].prefab = slots[i].text("prefab");
    t.slots[i].icon = slots[i].text("icon");
  }

  // A scale of 0 would divide by zero in the bars.
  const TableObject bars = root.object("barScales");
  t.barScales.damage = bars.integer("damage", 1, kMostFigure);
  t.barScales.magazine = bars.integer("magazine", 1, kMostFigure);
  t.barScales.reload = bars.integer("reload", 1, kMostFigure);
  t.barScales.maxAmmo = bars.integer("maxAmmo", 1, kMostFigure);
  t.barScales.range = bars.integer("range", 1, kMostFigure);
  // Recoil is a fraction-valued scale, so its lower limit is 0.01 instead of 1.
  t.barScales.recoil = bars.number("recoil", 0.01f, kMostFigure);
  t.barScales.steady = bars.integer("steady", 1, kMostFigure);

  const TableObject branches = root.object("branches");
  t.pistol = readBranch(branches, "pistol", 1);
  t.shotgun = readBranch(branches, "shotgun", 2);
  t.smg = readBranch(branches, "smg", 3);
  t.rifle = readBranch(branches, "rifle", 4);

  t.previewTurnDegreesPerSecond = root.object("preview").number("turnDegreesPerSecond", -720, 720);

  const TableObject level = root.object("inLevel");
  t.inLevel.reloadSpeedPerStep = level.number("reloadSpeedPerStep", 0, 10);
  t.inLevel.spreadPerSteadyStep = level.number("spreadPerSteadyStep", 0, 1);
  t.inLevel.minSpread = level.number("minSpread", 0, 1);
  t.inLevel.spareLoadsPerMaxAmmoStep = level.integer("spareLoadsPerMaxAmmoStep", 0, 1000);
  return t;
}

}  // namespace gf::game
