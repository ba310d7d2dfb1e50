/*
 * Keeps a weapon's loaded bullets and spare loads in step through firing and reloading. A stocked
 * weapon reads and writes its total in the preference store, and Magazine is then a count derived
 * from it; otherwise Magazine itself is the supply. Firing on empty and reloading both go through
 * load(), which expects Magazine above zero.
 */
#include "game/common/WeaponAmmo.h"

#include "game/enemies/SaturatedInt.h"
#include "platform/prefs/PreferenceStore.h"

#include <algorithm>
#include <cstdint>

namespace gf::game {

void WeaponAmmo::reflect(gf::ClassBuilder<WeaponAmmo>& c) {
  c.field("Magazine", &WeaponAmmo::Magazine)
      .field("maximalBullet", &WeaponAmmo::maximalBullet)
      .field("maximalBulletGun", &WeaponAmmo::maximalBulletGun)
      .field("bulletCount", &WeaponAmmo::bulletCount)
      .field("magazineEmpty", &WeaponAmmo::magazineEmpty)
      .field("OneBullet", &WeaponAmmo::OneBullet)
      .field("Unlimited", &WeaponAmmo::Unlimited)
      .field("stockKey", &WeaponAmmo::stockKey)
      .op("BulletCounter", &WeaponAmmo::BulletCounter)
      .op("RechargeGun", &WeaponAmmo::RechargeGun);
}

int WeaponAmmo::stock() const {
  return std::max(0, gf::prefs().getInt(stockKey));
}

void WeaponAmmo::setStock(int bullets) const {
  gf::prefs().setInt(stockKey, std::max(0, bullets));
}

void WeaponAmmo::countSpareLoads() {
  const int spare = stock() - bulletCount;
  const int perLoad = std::max(1, maximalBullet);
  // Rounds up, so a partial load counts: stock 35 with 10 loaded and 10 per load leaves 25 spare,
  // and (25 + 9) / 10 = 3.
  Magazine = spare > 0 ? (spare + perLoad - 1) / perLoad : 0;
}

void WeaponAmmo::useStock(std::string key) {
  stockKey = std::move(key);
  if (!stocked()) return;
  bulletCount = std::clamp(bulletCount, 0, stock());
  // Lets a weapon that ran dry earlier reload from the new stock.
  magazineEmpty = false;
  countSpareLoads();
}

int WeaponAmmo::spareBullets() const {
  if (stocked()) return std::max(0, stock() - bulletCount);
  return static_cast<int>(std::min<std::int64_t>(std::int64_t{Magazine} * maximalBullet, INT32_MAX));
}

void WeaponAmmo::load() {
  if (stocked()) {
    // What is loaded is still the stock's: a load only takes what it holds.
    const int wanted = OneBullet ? std::min(saturatedInt(std::int64_t{bulletCount} + maximalBullet),
                                            std::max(maximalBulletGun, maximalBullet))
                                 : maximalBullet;
    bulletCount = std::min(wanted, stock());
    countSpareLoads();
    return;
  }
  --Magazine;
  // Pickups and designers may put any count in; the sum is held to an int
  // rather than wrapping.
  bulletCount = OneBullet ? saturatedInt(std::int64_t{bulletCount} + maximalBullet) : maximalBullet;
}

void WeaponAmmo::BulletCounter() {
  if (bulletCount > 0) {
    --bulletCount;
    if (stocked()) {
      // The loaded bullet is part of the stock, so both drop by one.
      setStock(stock() - 1);
      countSpareLoads();
    }
    return;
  }
  if (Magazine > 0)
    load();
  else
    magazineEmpty = true;
}

void WeaponAmmo::RechargeGun() {
  // Within this class, only useStock() on a stocked weapon clears this flag.
  if (magazineEmpty) return;
  if (Magazine > 0)
    load();
  else
    magazineEmpty = true;
}

}  // namespace gf::game
