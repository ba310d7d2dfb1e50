#pragma once

#include "platform/core/Component.h"

#include <glm/vec3.hpp>

namespace gf::game {

// A decoration (a sign, a weather vane) that turns about the vertical axis
// at `speed` degrees per second from its placed orientation.
class Rotate : public gf::Component {
  GF_COMPONENT(Rotate, gf::Component)
 public:
  glm::vec3 angle{0};
  float speed = 100;

  void start() override;
  void update() override;

  static void reflect(gf::ClassBuilder<Rotate>& c);
};

}  // namespace gf::game
