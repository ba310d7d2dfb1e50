/*
 * Turns and bobs a transform, reversing at each end of its range.
 */
#include "game/world/Bobbing.h"

#include "platform/core/Transform.h"

namespace gf::game {
namespace {

constexpr float kTurnDegreesPerSecond = 30;

}  // namespace

void Bobbing::step(gf::Transform& transform, float dt) {
  transform.rotate({0, kTurnDegreesPerSecond * dt, 0});
  glm::vec3 p = transform.position();
  if (Up) {
    p.y += posY * dt;
    if (p.y >= startY + posY) {
      Up = false;
      Down = true;
    }
  }
  // Not an else: with posY 1 and dt 0.02, 0.99 rises to 1.01 and falls back.
  if (Down) {
    p.y -= posY * dt;
    if (p.y <= startY) {
      Up = true;
      Down = false;
    }
  }
  transform.setPosition(p);
}

}  // namespace gf::game
