#pragma once

#include "platform/core/Color.h"
#include "platform/core/Component.h"

namespace gf {

// Something the UI draws: a colour (with alpha) and whether it catches
// pointers. A graphic that catches pointers stops them reaching anything
// under it, button or not.
class Graphic : public Component {
  GF_COMPONENT(Graphic, Component)
 public:
  Graphic() { receivesUpdates_ = false; }

  Color color{1, 1, 1, 1};
  bool raycastTarget = true;

  static void reflect(ClassBuilder<Graphic>& c);
};

}  // namespace gf
