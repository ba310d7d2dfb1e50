#pragma once

#include "platform/physics/Collider.h"

namespace gf {

// A capsule around `center`: `height` is the full length, caps included, along
// the local axis `direction` (0 = X, 1 = Y, 2 = Z). A height below twice the
// radius gives a sphere.
class CapsuleCollider : public Collider {
  GF_COMPONENT(CapsuleCollider, Collider)
 public:
  float radius = 0.5f;
  float height = 2.0f;
  int direction = 1;

  ColliderShape shape() const override { return ColliderShape::Capsule; }
  static void reflect(ClassBuilder<CapsuleCollider>& c);
};

}  // namespace gf
