/*
 * Registers the canvas's sort order for reflection under the name "sortOrder".
 */
#include "platform/ui/Canvas.h"

namespace gf {

void Canvas::reflect(ClassBuilder<Canvas>& c) {
  c.field("sortOrder", &Canvas::sortOrder);
}

}  // namespace gf
