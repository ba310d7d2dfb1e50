#pragma once

#include "platform/physics/Collider.h"

namespace gf {

// An oriented box of `size` (full edge lengths, local space) around `center`.
class BoxCollider : public Collider {
  GF_COMPONENT(BoxCollider, Collider)
 public:
  glm::vec3 size{1};

  ColliderShape shape() const override { return ColliderShape::Box; }
  static void reflect(ClassBuilder<BoxCollider>& c);
};

}  // namespace gf
