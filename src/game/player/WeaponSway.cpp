/*
 * Moves the holder each frame towards a target offset from its starting place against the look
 * input; without input the target is that starting place.
 */
#include "game/player/WeaponSway.h"

#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/input/InputService.h"

#include <glm/common.hpp>

#include <algorithm>

namespace gf::game {

void WeaponSway::reflect(gf::ClassBuilder<WeaponSway>& c) {
  c.field("amount", &WeaponSway::amount)
      .field("maxAmount", &WeaponSway::maxAmount)
      .field("smoothAmount", &WeaponSway::smoothAmount)
      .property("initPos", [](WeaponSway& s) { return gf::Value{s.initPos}; });
}

void WeaponSway::start() {
  initPos = transform().localPosition;
}

void WeaponSway::update() {
  const auto* input = world().service<gf::InputService>();
  const float dx = input ? input->getAxis("Mouse X") : 0.f;
  const float dy = input ? input->getAxis("Mouse Y") : 0.f;
  // A negative maxAmount would put the clamp's bounds in the wrong order.
  const float limit = std::abs(maxAmount);
  // With the default values, dx = 5 gives -0.5, held at -0.3.
  const glm::vec3 target{std::clamp(-dx * amount, -limit, limit) + initPos.x,
                         std::clamp(-dy * amount, -limit, limit) + initPos.y, initPos.z};
  // Capped at 1 so that a long frame lands on the target instead of overshooting.
  const float t = std::clamp(world().time().deltaTime * smoothAmount, 0.f, 1.f);
  transform().localPosition = glm::mix(transform().localPosition, target, t);
}

}  // namespace gf::game
