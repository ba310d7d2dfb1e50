/*
 * Registers a terrain's samples, resolution and size by name with the class builder.
 */
#include "platform/physics/TerrainCollider.h"

namespace gf {

void TerrainCollider::reflect(ClassBuilder<TerrainCollider>& c) {
  c.field("heights", &TerrainCollider::heights);
  c.field("resolution", &TerrainCollider::resolution);
  c.field("size", &TerrainCollider::size);
}

}  // namespace gf
