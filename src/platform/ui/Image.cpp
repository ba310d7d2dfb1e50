/*
 * Keeps an image's fill amount within range and gives reflection two ways to it: the raw stored
 * field and a property that goes through the setter.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace gf {

void Image::setFillAmount(float amount) {
  // NaN is handled first because std::clamp would pass it through unchanged; it becomes an empty
  // fill.
  fillAmount_ = std::isnan(amount) ? 0.f : std::clamp(amount, 0.f, 1.f);
}

void Image::reflect(ClassBuilder<Image>& c) {
  c.field("sprite", &Image::sprite)
      .field("type", &Image::imageType)
      .field("fillMethod", &Image::fillMethod)
      // The stored value, copied with the image; scripts use the clamped property.
      .field("m_FillAmount", &Image::fillAmount_)
      .property(
          "fillAmount", [](Image& i) { return Value{i.fillAmount()}; },
          [](Image& i, const Value& v) {
            auto f = asFloat(v);
            if (!f) return false;
            i.setFillAmount(*f);
            return true;
          });
}

}  // namespace gf
