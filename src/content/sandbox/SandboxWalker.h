#pragma once

#include "platform/core/Component.h"

#include <glm/vec3.hpp>

namespace gf::content {

// Walks its object round a circle on the sandbox ground, facing where it goes.
class SandboxWalker : public Component {
  GF_COMPONENT(SandboxWalker, Component)
 public:
  glm::vec3 centre{0};
  float radius = 5;
  float speed = 1.2f;  // metres per second; negative walks the other way
  float angle = 0;     // degrees round the circle

  void update() override;
  static void reflect(ClassBuilder<SandboxWalker>& c);
};

}  // namespace gf::content
