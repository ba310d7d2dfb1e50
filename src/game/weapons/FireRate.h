#pragma once

#include "platform/core/Component.h"

namespace gf::game {

// How fast a weapon fires while its trigger is held: an automatic weapon
// fires every `secondsBetweenShots` while held, a semi-automatic one once per
// press and no faster than that. A weapon without one fires as the defaults
// say.
class FireRate : public gf::Component {
  GF_COMPONENT(FireRate, gf::Component)
 public:
  FireRate() { receivesUpdates_ = false; }

  // Also the rate of a weapon without a FireRate.
  static constexpr bool kDefaultAutomatic = false;
  static constexpr float kDefaultSecondsBetweenShots = 0.25f;

  bool automatic = kDefaultAutomatic;
  float secondsBetweenShots = kDefaultSecondsBetweenShots;
  // A shot also runs the weapon's second action: a gun ejects its casing,
  // the launcher sends its round. A blade has none.
  bool secondActionOnShot = true;

  static void reflect(gf::ClassBuilder<FireRate>& c);
};

}  // namespace gf::game
