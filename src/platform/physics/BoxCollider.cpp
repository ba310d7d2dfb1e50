/*
 * Exposes the box's edge lengths to reflection under "size".
 */
#include "platform/physics/BoxCollider.h"

namespace gf {

void BoxCollider::reflect(ClassBuilder<BoxCollider>& c) {
  c.field("size", &BoxCollider::size);
}

}  // namespace gf
