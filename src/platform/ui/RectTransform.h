#pragma once

#include "platform/core/Component.h"
#include "platform/ui/UiRect.h"

#include <glm/vec2.hpp>

namespace gf {

// The rectangle of a UI element inside its parent's rectangle. Anchors are
// fractions of the parent's rectangle (0,0 bottom-left, 1,1 top-right); with
// both anchors equal the element has the size `sizeDelta`, otherwise it
// stretches between them and `sizeDelta` is added. `anchoredPosition` moves
// the pivot from the anchors' reference point. The object's Transform scale
// (x, y) scales the element and its children about the pivot: the panel tween
// animates exactly that. Rotation and position of the Transform are not used
// by the UI.
class RectTransform : public Component {
  GF_COMPONENT(RectTransform, Component)
 public:
  RectTransform() { receivesUpdates_ = false; }

  glm::vec2 anchorMin{0.5f};
  glm::vec2 anchorMax{0.5f};
  glm::vec2 pivot{0.5f};
  glm::vec2 anchoredPosition{0};
  glm::vec2 sizeDelta{100};

  // Fills the parent completely.
  void stretchToParent();

  // The element's rectangle in its parent's coordinates, given the parent's rectangle.
  UiRect rectInParent(const UiRect& parentRect) const;

  static void reflect(ClassBuilder<RectTransform>& c);
};

}  // namespace gf
