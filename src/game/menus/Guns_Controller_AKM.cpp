/*
 * Keeps a static reference to the display that woke last and exposes it to reflection.
 */
#include "game/menus/Guns_Controller_AKM.h"

namespace gf::game {

void Guns_Controller_AKM::awake() {
  instance = this;
}

void Guns_Controller_AKM::reflect(gf::ClassBuilder<Guns_Controller_AKM>& c) {
  c.staticRef("instance", &instance);
}

}  // namespace gf::game
