/*
 * Gives each half of the screen one stick that belongs to the finger that landed there; later
 * moves and lifts find their stick by finger id, wherever the finger has slid.
 */
#include "platform/input/TouchJoysticks.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace gf {

bool TouchJoysticks::fingerDown(int id, glm::vec2 position, glm::vec2 screenSize) {
  Stick& s = position.x < screenSize.x * 0.5f ? movement_ : camera_;
  if (s.finger) return false;
  s.finger = id;
  s.centre = position;
  s.value = glm::vec2(0);
  return true;
}

void TouchJoysticks::fingerMove(int id, glm::vec2 position, glm::vec2 screenSize) {
  // At least one pixel, so a zero screen height cannot cause a division by zero.
  const float radius = std::max(1.f, radiusFraction * screenSize.y);
  for (Stick* s : {&movement_, &camera_})
    if (s->finger == id) follow(*s, position, radius);
}

void TouchJoysticks::fingerUp(int id) {
  for (Stick* s : {&movement_, &camera_})
    if (s->finger == id) *s = Stick{};
}

void TouchJoysticks::clear() {
  movement_ = Stick{};
  camera_ = Stick{};
}

void TouchJoysticks::follow(Stick& s, glm::vec2 position, float radius) {
  glm::vec2 v = (position - s.centre) / radius;
  const float len = glm::length(v);
  // Only longer offsets are shortened, keeping their direction: (3, 4) becomes (0.6, 0.8).
  if (len > 1) v /= len;
  s.value = v;
}

}  // namespace gf
