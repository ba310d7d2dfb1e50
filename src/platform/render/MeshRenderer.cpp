/*
 * Registers the renderer's fields by name, leaving out `shadowStillness`, which is no part of the
 * object's data.
 */
#include "platform/render/MeshRenderer.h"

namespace gf {

void MeshRenderer::reflect(ClassBuilder<MeshRenderer>& c) {
  c.field("mesh", &MeshRenderer::mesh)
      .field("material", &MeshRenderer::material)
      .field("castShadows", &MeshRenderer::castShadows);
}

}  // namespace gf
