#pragma once

#include "platform/core/World.h"
#include "platform/input/InputService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiService.h"

#include <gtest/gtest.h>

#include <string>

namespace gf::test {

// A world with input and UI on a 1000 x 500 screen, and helpers that build
// UI elements by pixel rectangles (canvas units are pixels: no scaler).
class UiFixture : public ::testing::Test {
 protected:
  World world;
  InputService& input = world.addService<InputService>();
  UiService& ui = world.addService<UiService>();

  UiFixture() { ui.setScreenSize({1000, 500}); }

  void frame() { world.step(1.f / 60.f); }

  GameObject& canvas(const std::string& name, int sortOrder = 0) {
    GameObject& g = world.createObject(name);
    g.addComponent<Canvas>()->sortOrder = sortOrder;
    return g;
  }
  // An element anchored at its parent's bottom-left corner.
  GameObject& element(GameObject& parent, const std::string& name, glm::vec2 min, glm::vec2 size) {
    GameObject& g = world.createObject(name, &parent);
    auto* rt = g.addComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = glm::vec2(0);
    rt->pivot = glm::vec2(0);
    rt->anchoredPosition = min;
    rt->sizeDelta = size;
    return g;
  }
  GameObject& image(GameObject& parent, const std::string& name, glm::vec2 min, glm::vec2 size) {
    GameObject& g = element(parent, name, min, size);
    g.addComponent<Image>();
    return g;
  }
  Button& button(GameObject& parent, const std::string& name, glm::vec2 min, glm::vec2 size) {
    return *image(parent, name, min, size).addComponent<Button>();
  }
  void tap(glm::vec2 p, int finger = 1) {
    input.pointerDown(finger, p, true);
    input.pointerUp(finger, p, true);
    frame();
  }
};

}  // namespace gf::test
