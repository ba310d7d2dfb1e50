#pragma once

#include "platform/core/Component.h"

namespace gf::game {

// Fits the canvas scaler on its own object to the screen's shape before the
// first frame: tall phones follow the width more, wide screens the height.
class SetCanvasScaler : public Component {
  GF_COMPONENT(SetCanvasScaler, Component)
 public:
  void start() override;

  // The width-height match factor for a screen of this aspect (width / height)
  // in the home scene, or in the gameplay scene when `gameplay`.
  static float matchFactorFor(float aspect, bool gameplay);

  static void reflect(ClassBuilder<SetCanvasScaler>& c);
};

}  // namespace gf::game
