/*
 * Publishes the HUD bar through a static reference as it awakes; a later bar replaces an earlier
 * one.
 */
#include "game/enemies/Helthbar.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace gf::game {

void Helthbar::reflect(gf::ClassBuilder<Helthbar>& c) {
  c.field("HelthImg", &Helthbar::HelthImg)
      .field("Helth_Per", &Helthbar::Helth_Per)
      .staticRef("instance", &instance);
}

void Helthbar::awake() {
  instance = this;
}

}  // namespace gf::game
