/*
 * Holds a value within a range, tells listeners when it changes, and maps it to and from a 0..1
 * fraction.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace gf {

void Slider::setValue(float v) {
  // The limits may be given in reverse, but std::clamp needs the lower one first.
  const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  if (std::isnan(v)) v = lo;
  v = std::clamp(v, lo, hi);
  if (wholeNumbers) v = std::round(v);
  // Compared after rounding: with wholeNumbers, going from 3 to 3.4 gives 3 again and no listener
  // runs.
  if (v == value_) return;
  value_ = v;
  // A listener may add or clear listeners, which would upset a loop over the member itself.
  const auto snapshot = listeners_;
  for (const auto& fn : snapshot) fn(v);
}

float Slider::normalizedValue() const {
  return maxValue == minValue ? 0.f : (value_ - minValue) / (maxValue - minValue);
}

void Slider::setNormalizedValue(float t) {
  setValue(minValue + (maxValue - minValue) * std::clamp(t, 0.f, 1.f));
}

void Slider::reflect(ClassBuilder<Slider>& c) {
  c.field("interactable", &Slider::interactable)
      .field("minValue", &Slider::minValue)
      .field("maxValue", &Slider::maxValue)
      .field("wholeNumbers", &Slider::wholeNumbers)
      .field("m_Value", &Slider::value_)
      .property(
          "value", [](Slider& s) { return Value{s.value()}; },
          [](Slider& s, const Value& v) {
            auto f = asFloat(v);
            if (!f) return false;
            s.setValue(*f);
            return true;
          });
}

}  // namespace gf
