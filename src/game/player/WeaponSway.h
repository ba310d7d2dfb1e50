#pragma once

#include "platform/core/Component.h"

#include <glm/vec3.hpp>

namespace gf::game {

// On the weapon holder: the gun lags behind the look, drifting against the
// turn by `amount` per unit of look input (at most `maxAmount`) and easing
// back to where it sat at start at `smoothAmount` per second.
class WeaponSway : public gf::Component {
  GF_COMPONENT(WeaponSway, gf::Component)
 public:
  float amount = 0.1f;
  float maxAmount = 0.3f;
  float smoothAmount = 6.0f;

  void start() override;
  void update() override;

  static void reflect(gf::ClassBuilder<WeaponSway>& c);

 private:
  glm::vec3 initPos{0};
};

}  // namespace gf::game
