#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <glm/vec2.hpp>

namespace gf::game {

// Draws the touch movement stick where the thumb is: the ring jumps under
// the finger that took the stick and the knob follows the thumb; with no
// finger on it the ring rests where the layout put it, as a hint.
class TouchStickView : public gf::Component {
  GF_COMPONENT(TouchStickView, gf::Component)
 public:
  gf::ObjRef knob;

  void start() override;
  void lateUpdate() override;

  static void reflect(gf::ClassBuilder<TouchStickView>& c);

 private:
  glm::vec2 restPosition_{0};
};

}  // namespace gf::game
