#pragma once

#include "platform/core/Component.h"

#include <string>

namespace gf::game {

// The bullets in a weapon and its spare magazines (for a one-at-a-time
// loader: spare loads), with the arithmetic of firing and reloading. A
// weapon fed from the player's stored bullet stock counts every bullet it
// has, loaded or spare, in that stock: a shot takes one from it and a load
// takes what it holds, both read and written at that moment, and the spare
// magazines are whatever the stock holds beyond the loaded bullets.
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
  // The profile key of the stock this weapon fires from; empty for one that
  // carries its own spare magazines.
  std::string stockKey;

  // Counts one shot; a shot that finds the weapon empty loads it instead.
  void BulletCounter();
  // Puts in a fresh magazine (or one more load); does nothing for good once
  // a load has found no spare.
  void RechargeGun();

  // Feeds the weapon from the stock under `key` from now on, loaded with
  // what the stock holds, up to a full weapon.
  void useStock(std::string key);
  bool stocked() const { return !stockKey.empty() && !Unlimited; }
  // Bullets beyond those loaded: the stock's rest, or the spare magazines'.
  int spareBullets() const;

  static void reflect(gf::ClassBuilder<WeaponAmmo>& c);

 private:
  void load();
  int stock() const;
  void setStock(int bullets) const;
  // The spare loads the stock holds beyond the loaded bullets.
  void countSpareLoads();
};

}  // namespace gf::game
