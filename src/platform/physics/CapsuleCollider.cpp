/*
 * Exposes the capsule's radius, height and axis number to reflection by name.
 */
#include "platform/physics/CapsuleCollider.h"

namespace gf {

void CapsuleCollider::reflect(ClassBuilder<CapsuleCollider>& c) {
  c.field("radius", &CapsuleCollider::radius);
  c.field("height", &CapsuleCollider::height);
  c.field("direction", &CapsuleCollider::direction);
}

}  // namespace gf
