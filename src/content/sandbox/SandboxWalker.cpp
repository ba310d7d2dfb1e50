/*
 * Moves an object round a circle by advancing its angle each frame and rebuilding the position
 * from centre, radius and angle, so the circle does not drift.
 */
#include "content/sandbox/SandboxWalker.h"

#include "content/sandbox/SandboxScene.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace gf::content {

void SandboxWalker::update() {
  // Keeps the division below finite when the radius is zero or negative.
  const float r = std::max(radius, 0.1f);
  // Speed over radius is radians per second: 1.2 at radius 5 gives 0.24, about 13.75 degrees.
  angle += glm::degrees(speed / r * world().time().deltaTime);
  angle = std::fmod(angle, 360.f);
  const float a = glm::radians(angle);
  glm::vec3 p = centre + glm::vec3(std::sin(a), 0, std::cos(a)) * r;
  p.y = sandboxGroundHeight(p.x, p.z);
  transform().setPosition(p);
  // Tangent of the circle in the direction of travel.
  const glm::vec3 dir = glm::vec3(std::cos(a), 0, -std::sin(a)) * (speed >= 0 ? 1.f : -1.f);
  transform().setForward(dir);
}

void SandboxWalker::reflect(ClassBuilder<SandboxWalker>& c) {
  c.field("centre", &SandboxWalker::centre)
      .field("radius", &SandboxWalker::radius)
      .field("speed", &SandboxWalker::speed)
      .field("angle", &SandboxWalker::angle);
}

}  // namespace gf::content
