#include "platform/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace gf {

float CanvasScaler::factorFor(glm::vec2 screenSize) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1.f;
  if (!(referenceResolution.x > 0 && referenceResolution.y > 0 && screenSize.x > 0 && screenSize.y > 0))
    return 1.f;
  // Blending the logarithms keeps a half-way match fair: a screen twice as
  // wide and half as high scales by 1, not by 1.25.
  const float logWidth = std::log2(screenSize.x / referenceResolution.x);
  const float logHeight = std::log2(screenSize.y / referenceResolution.y);
  const float match = std::clamp(matchWidthOrHeight, 0.f, 1.f);
  return std::exp2(logWidth + (logHeight - logWidth) * match);
}

void CanvasScaler::reflect(ClassBuilder<CanvasScaler>& c) {
  c.field("uiScaleMode", &CanvasScaler::uiScaleMode)
      .field("referenceResolution", &CanvasScaler::referenceResolution)
      .field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
      .field("scaleFactor", &CanvasScaler::scaleFactor);
}

}  // namespace gf
