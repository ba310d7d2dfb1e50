/*
 * Turns anchors, pivot, offset and size into a rectangle in the parent's coordinates.
 */
#include "platform/ui/RectTransform.h"

namespace gf {

void RectTransform::stretchToParent() {
  anchorMin = glm::vec2(0);
  anchorMax = glm::vec2(1);
  anchoredPosition = glm::vec2(0);
  sizeDelta = glm::vec2(0);
}

UiRect RectTransform::rectInParent(const UiRect& parentRect) const {
  const glm::vec2 parentSize = parentRect.size();
  const glm::vec2 aMin = parentRect.min + anchorMin * parentSize;
  const glm::vec2 aMax = parentRect.min + anchorMax * parentSize;
  const glm::vec2 size = (aMax - aMin) + sizeDelta;
  // Example on one axis: parent 0..200, anchors and pivot 0.5, sizeDelta 100, no offset. Both
  // anchors fall at 100, the pivot lands at 100, and the rectangle runs from 50 to 150.
  const glm::vec2 pivotAt = aMin + (aMax - aMin) * pivot + anchoredPosition;
  const glm::vec2 min = pivotAt - size * pivot;
  return {min, min + size};
}

void RectTransform::reflect(ClassBuilder<RectTransform>& c) {
  c.field("anchorMin", &RectTransform::anchorMin)
      .field("anchorMax", &RectTransform::anchorMax)
      .field("pivot", &RectTransform::pivot)
      .field("anchoredPosition", &RectTransform::anchoredPosition)
      .field("sizeDelta", &RectTransform::sizeDelta);
}

}  // namespace gf
