/*
 * Limits scroll position and handle size to 0..1 in the setters, and registers both the stored
 * values and the limited properties.
 */
#include "platform/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>

namespace gf {
namespace {
// Comparisons with NaN are false, so std::clamp would return it as it came; it is turned into 0
// first.
float unit(float v) {
  return std::isnan(v) ? 0.f : std::clamp(v, 0.f, 1.f);
}
}  // namespace

void Scrollbar::setValue(float v) {
  value_ = unit(v);
}

void Scrollbar::setSize(float s) {
  size_ = unit(s);
}

void Scrollbar::reflect(ClassBuilder<Scrollbar>& c) {
  // The m_ fields reach the members directly, without unit(); the properties refuse what asFloat
  // cannot convert.
  c.field("interactable", &Scrollbar::interactable)
      .field("m_Value", &Scrollbar::value_)
      .field("m_Size", &Scrollbar::size_)
      .property(
          "value", [](Scrollbar& s) { return Value{s.value()}; },
          [](Scrollbar& s, const Value& v) {
            auto f = asFloat(v);
            if (!f) return false;
            s.setValue(*f);
            return true;
          })
      .property(
          "size", [](Scrollbar& s) { return Value{s.size()}; },
          [](Scrollbar& s, const Value& v) {
            auto f = asFloat(v);
            if (!f) return false;
            s.setSize(*f);
            return true;
          });
}

}  // namespace gf
