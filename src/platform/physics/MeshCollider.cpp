/*
 * Exposes the shared triangle mesh to reflection under "mesh".
 */
#include "platform/physics/MeshCollider.h"

namespace gf {

void MeshCollider::reflect(ClassBuilder<MeshCollider>& c) {
  c.field("mesh", &MeshCollider::mesh);
}

}  // namespace gf
