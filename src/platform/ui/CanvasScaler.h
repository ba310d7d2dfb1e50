#pragma once

#include "platform/core/Component.h"

#include <glm/vec2.hpp>

namespace gf {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
GF_ENUM_NAMES(ScaleMode, {"ConstantPixelSize", 0}, {"ScaleWithScreenSize", 1})

// Scales a canvas so a layout made for `referenceResolution` fits other
// screens. With ScaleWithScreenSize the factor blends the width ratio and the
// height ratio logarithmically: `matchWidthOrHeight` 0 follows the width, 1
// the height.
class CanvasScaler : public Component {
  GF_COMPONENT(CanvasScaler, Component)
 public:
  CanvasScaler() { receivesUpdates_ = false; }

  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  glm::vec2 referenceResolution{800, 600};
  float matchWidthOrHeight = 0;
  float scaleFactor = 1;  // ConstantPixelSize

  // Canvas units to screen pixels on a screen of this size.
  float factorFor(glm::vec2 screenSize) const;

  static void reflect(ClassBuilder<CanvasScaler>& c);
};

}  // namespace gf
