/*
 * Hands each animation event's clip to the inherited `play` along with the event's name, the same
 * name the handler is registered under.
 */
#include "game/weapons/M870.h"

namespace gf::game {

void M870::reflect(gf::ClassBuilder<M870>& c) {
  c.field("insertSound", &M870::insertSound)
      .field("pumpSound", &M870::pumpSound)
      .op("OnAmmoInsertion", &M870::OnAmmoInsertion)
      .op("OnPump", &M870::OnPump);
}

void M870::OnAmmoInsertion() {
  play(insertSound, "OnAmmoInsertion");
}

void M870::OnPump() {
  play(pumpSound, "OnPump");
}

}  // namespace gf::game
