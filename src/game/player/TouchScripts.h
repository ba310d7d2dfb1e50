#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gf::game {

// Finds the touch look area "UI/TouchField" at start. The look itself comes
// from the "Camera" joystick, which the screen's right half drives; the
// area is only kept for the HUD to find.
class TouchScripts : public gf::Component {
  GF_COMPONENT(TouchScripts, gf::Component)
 public:
  gf::ObjRef TouchField;

  void start() override;

  static void reflect(gf::ClassBuilder<TouchScripts>& c);
};

}  // namespace gf::game
