/*
 * Registers the graphic's colour and pointer-catching flag as reflected fields.
 */
#include "platform/ui/Graphic.h"

namespace gf {

void Graphic::reflect(ClassBuilder<Graphic>& c) {
  c.field("color", &Graphic::color).field("raycastTarget", &Graphic::raycastTarget);
}

}  // namespace gf
