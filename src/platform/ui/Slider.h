#pragma once

#include "platform/core/Component.h"

#include <functional>
#include <vector>

namespace gf {

// A value between minValue and maxValue (0..1 unless set), dragged along the
// element's width by a pointer. Listeners hear every change of the value.
class Slider : public Component {
  GF_COMPONENT(Slider, Component)
 public:
  Slider() { receivesUpdates_ = false; }

  bool interactable = true;
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;

  float value() const { return value_; }
  // Clamped to minValue..maxValue (rounded with wholeNumbers); listeners run
  // when the value changes.
  void setValue(float v);
  // 0..1 along the range.
  float normalizedValue() const;
  void setNormalizedValue(float t);

  void addListener(std::function<void(float)> listener) { listeners_.push_back(std::move(listener)); }
  void removeAllListeners() { listeners_.clear(); }

  static void reflect(ClassBuilder<Slider>& c);

 private:
  float value_ = 0;
  std::vector<std::function<void(float)>> listeners_;
};

}  // namespace gf
