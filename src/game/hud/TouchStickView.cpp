/*
 * Shifts the ring so that its centre on screen meets the stick's, then offsets the knob inside it;
 * without a finger both return to rest, the ring to the position start() stored.
 */
#include "game/hud/TouchStickView.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/InputService.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiService.h"

namespace gf::game {

void TouchStickView::reflect(gf::ClassBuilder<TouchStickView>& c) {
  c.field("knob", &TouchStickView::knob);
}

void TouchStickView::start() {
  if (auto* rect = getComponent<gf::RectTransform>()) restPosition_ = rect->anchoredPosition;
}

void TouchStickView::lateUpdate() {
  auto* rect = getComponent<gf::RectTransform>();
  const auto* input = world().service<gf::InputService>();
  const auto* ui = world().service<gf::UiService>();
  if (!rect || !input || !ui) return;
  const gf::TouchJoysticks::Stick& stick = input->touchJoysticks().movement();
  auto* knobRect = knob ? knob->getComponent<gf::RectTransform>() : nullptr;
  if (!stick.finger) {
    rect->anchoredPosition = restPosition_;
    if (knobRect) knobRect->anchoredPosition = {0, 0};
    return;
  }
  const gf::UiFrame frame = ui->frameOf(gameObject());
  if (frame.scale.x <= 0 || frame.scale.y <= 0) return;
  const gf::UiRect now = ui->screenRect(gameObject());
  const glm::vec2 centreNow = (now.min + now.max) * 0.5f;
  // Dividing by the scale turns a screen distance into layout units: at scale 2, a stick centre 30
  // to the right moves the ring by 15. Adding the gap, not assigning it, keeps the ring's own
  // anchoring out of the sum.
  rect->anchoredPosition += (stick.centre - centreNow) / frame.scale;
  if (knobRect) knobRect->anchoredPosition = stick.value * (rect->sizeDelta * 0.5f);
}

}  // namespace gf::game
