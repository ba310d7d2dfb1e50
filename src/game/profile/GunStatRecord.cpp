/*
 * Reads a gun's stat record from the preference store, one key per field, and supplies the
 * first-run records from a fixed table. Both take gun numbers, not table positions.
 */
#include "game/profile/GunStatRecord.h"

#include "game/profile/ProfileKeys.h"
#include "platform/prefs/PreferenceStore.h"

namespace gf::game {
namespace {

// Row 0 belongs to gun 1. The values are positional, so their order must follow the fields of
// GunStatRecord.
constexpr GunStatRecord kFirstRecords[] = {
    {1, 14, 15, 0, 0, 50, 0.5f, 0},  {1, 14, 8, 0, 0, 50, 0.9f, 0},   {1, 14, 25, 0, 0, 100, 0.4f, 0},
    {1, 20, 30, 0, 0, 100, 0.6f, 0}, {1, 20, 30, 0, 0, 100, 0.6f, 0}, {1, 14, 25, 0, 0, 100, 0.4f, 0},
};

}  // namespace

GunStatRecord readGunStatRecord(int gun) {
  const PreferenceStore& store = prefs();
  GunStatRecord r;
  r.level = store.getInt(keys::gunStatKey(gun, keys::kGunLevelSuffix));
  r.damage = store.getInt(keys::gunStatKey(gun, keys::kDamageSuffix));
  r.bulletPerMag = store.getInt(keys::gunStatKey(gun, keys::kBulletPerMagSuffix));
  r.reload = store.getInt(keys::gunStatKey(gun, keys::kUpgreadReloadSuffix));
  r.maxAmmo = store.getInt(keys::gunStatKey(gun, keys::kUpgreadMaxAmmoSuffix));
  r.range = store.getInt(keys::gunStatKey(gun, keys::kRangeSuffix));
  r.recoil = store.getFloat(keys::gunStatKey(gun, keys::kRecoilSuffix));
  r.steady = store.getInt(keys::gunStatKey(gun, keys::kSteadySuffix));
  return r;
}

std::optional<GunStatRecord> firstGunStatRecord(int gun) {
  // With six rows, guns 1 to 6 have a record; 0 and 7 give nullopt. The cast keeps the comparison
  // signed.
  if (gun < 1 || gun > static_cast<int>(std::size(kFirstRecords))) return std::nullopt;
  return kFirstRecords[gun - 1];
}

}  // namespace gf::game
