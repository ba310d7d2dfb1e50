/*
 * Registers the display as the shared static instance when it wakes and publishes that reference.
 */
#include "game/menus/Guns_Controller_Pistol.h"

namespace gf::game {

void Guns_Controller_Pistol::awake() {
  instance = this;
}

void Guns_Controller_Pistol::reflect(gf::ClassBuilder<Guns_Controller_Pistol>& c) {
  c.staticRef("instance", &instance);
}

}  // namespace gf::game
