/*
 * Waking stores this display in the static instance, replacing an earlier one; reflection exposes
 * it.
 */
#include "game/menus/Guns_Controller_Shotgun.h"

namespace gf::game {

void Guns_Controller_Shotgun::awake() {
  instance = this;
}

void Guns_Controller_Shotgun::reflect(gf::ClassBuilder<Guns_Controller_Shotgun>& c) {
  c.staticRef("instance", &instance);
}

}  // namespace gf::game
