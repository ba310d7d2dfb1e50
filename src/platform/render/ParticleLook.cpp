/*
 * Registers the two look settings with reflection under their member names.
 */
#include "platform/render/ParticleLook.h"

namespace gf {

void ParticleLook::reflect(ClassBuilder<ParticleLook>& c) {
  c.field("blend", &ParticleLook::blend).field("fadeOut", &ParticleLook::fadeOut);
}

}  // namespace gf
