#pragma once

#include "platform/core/Component.h"

namespace gf::game {

// The bullets in a weapon and its spare magazines (for a one-at-a-time
// loader: spare loads), with the arithmetic of firing and reloading.
class WeaponAmmo : public gf::Component {
  GF_COMPONENT(WeaponAmmo, gf::Component)
 public:
  WeaponAmmo() { receivesUpdates_ = false; }

  int Magazine = 3;
  int maximalBullet = 10;
  int maximalBulletGun = 8;
  int bulletCount = 10;
  bool magazineEmpty = false;
  bool OneBullet = false;
  bool Unlimited = false;

  // Counts one shot; a shot that finds the weapon empty loads it instead.
  void BulletCounter();
  // Puts in a fresh magazine (or one more load); does nothing for good once
  // a load has found no spare.
  void RechargeGun();

  static void reflect(gf::ClassBuilder<WeaponAmmo>& c);

 private:
  void load();
};

}  // namespace gf::game
