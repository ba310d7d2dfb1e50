/*
 * Registers the sphere's radius by name with the class builder.
 */
#include "platform/physics/SphereCollider.h"

namespace gf {

void SphereCollider::reflect(ClassBuilder<SphereCollider>& c) {
  c.field("radius", &SphereCollider::radius);
}

}  // namespace gf
