#pragma once

#include "platform/core/Component.h"

namespace gf {

// A scroll position 0..1 with a handle `size` (the visible fraction, 0..1).
class Scrollbar : public Component {
  GF_COMPONENT(Scrollbar, Component)
 public:
  Scrollbar() { receivesUpdates_ = false; }

  bool interactable = true;

  float value() const { return value_; }
  void setValue(float v);
  float size() const { return size_; }
  void setSize(float s);

  static void reflect(ClassBuilder<Scrollbar>& c);

 private:
  float value_ = 0;
  float size_ = 0.2f;
};

}  // namespace gf
