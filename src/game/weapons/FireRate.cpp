/*
 * Registers the three firing settings by name; the rules for using them lie with the caller.
 */
#include "game/weapons/FireRate.h"

namespace gf::game {

void FireRate::reflect(gf::ClassBuilder<FireRate>& c) {
  c.field("automatic", &FireRate::automatic)
      .field("secondsBetweenShots", &FireRate::secondsBetweenShots)
      .field("secondActionOnShot", &FireRate::secondActionOnShot);
}

}  // namespace gf::game
