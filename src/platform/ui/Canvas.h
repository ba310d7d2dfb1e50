#pragma once

#include "platform/core/Component.h"

namespace gf {

// The root of a screen-space UI drawn over the 3D view. Canvases with a
// higher sort order are drawn over (and take pointers before) lower ones.
class Canvas : public Component {
  GF_COMPONENT(Canvas, Component)
 public:
  Canvas() { receivesUpdates_ = false; }

  int sortOrder = 0;

  static void reflect(ClassBuilder<Canvas>& c);
};

}  // namespace gf
