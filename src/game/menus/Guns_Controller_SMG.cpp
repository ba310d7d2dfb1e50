/*
 * On waking, the display becomes the static instance, which reflection can also read.
 */
#include "game/menus/Guns_Controller_SMG.h"

namespace gf::game {

void Guns_Controller_SMG::awake() {
  instance = this;
}

void Guns_Controller_SMG::reflect(gf::ClassBuilder<Guns_Controller_SMG>& c) {
  c.staticRef("instance", &instance);
}

}  // namespace gf::game
