/*
 * Asks for music 0 when the component starts; nothing is reflected.
 */
#include "content/hunt/HuntMusic.h"

#include "game/flow/FlowCalls.h"

namespace gf::content::hunt {

void HuntMusic::start() {
  gf::game::playMusic(0);
}

void HuntMusic::reflect(gf::ClassBuilder<HuntMusic>&) {}

}  // namespace gf::content::hunt
