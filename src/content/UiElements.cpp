/*
 * Creates interface objects under a given parent, either at a fixed size around one anchor point
 * or stretched over the parent.
 */
#include "content/UiElements.h"

#include "platform/core/World.h"
#include "platform/ui/RectTransform.h"

namespace gf::content {

GameObject& element(World& world, GameObject& parent, const std::string& name, glm::vec2 anchor,
                    glm::vec2 offset, glm::vec2 size) {
  GameObject& g = world.createObject(name, &parent);
  auto* rect = g.addComponent<RectTransform>();
  // With both anchors on one point the rectangle does not stretch with its parent, so sizeDelta is
  // its full size.
  rect->anchorMin = rect->anchorMax = anchor;
  rect->anchoredPosition = offset;
  rect->sizeDelta = size;
  return g;
}

GameObject& stretched(World& world, GameObject& parent, const std::string& name) {
  GameObject& g = world.createObject(name, &parent);
  g.addComponent<RectTransform>()->stretchToParent();
  return g;
}

}  // namespace gf::content
