#pragma once

#include "platform/physics/Collider.h"

namespace gf {

// A sphere of `radius` around `center`; scaled by the object's largest axis.
class SphereCollider : public Collider {
  GF_COMPONENT(SphereCollider, Collider)
 public:
  float radius = 0.5f;

  ColliderShape shape() const override { return ColliderShape::Sphere; }
  static void reflect(ClassBuilder<SphereCollider>& c);
};

}  // namespace gf
