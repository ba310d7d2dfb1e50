#include "game/common/WeaponAmmo.h"

#include "game/enemies/SaturatedInt.h"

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
      .op("BulletCounter", &WeaponAmmo::BulletCounter)
      .op("RechargeGun", &WeaponAmmo::RechargeGun);
}

void WeaponAmmo::load() {
  --Magazine;
  // Pickups and designers may put any count in; the sum is held to an int
  // rather than wrapping.
  bulletCount = OneBullet ? saturatedInt(std::int64_t{bulletCount} + maximalBullet) : maximalBullet;
}

void WeaponAmmo::BulletCounter() {
  if (bulletCount > 0) {
    --bulletCount;
    return;
  }
  if (Magazine > 0)
    load();
  else
    magazineEmpty = true;
}

void WeaponAmmo::RechargeGun() {
  if (magazineEmpty) return;
  if (Magazine > 0)
    load();
  else
    magazineEmpty = true;
}

}  // namespace gf::game
