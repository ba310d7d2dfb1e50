#pragma once

#include "platform/core/Component.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

#include <memory>

namespace gf {

// Draws a mesh with a material at its object's transform.
class MeshRenderer : public Component {
  GF_COMPONENT(MeshRenderer, Component)
 public:
  MeshRenderer() { receivesUpdates_ = false; }

  std::shared_ptr<Mesh> mesh;
  std::shared_ptr<Material> material;
  bool castShadows = true;

  static void reflect(ClassBuilder<MeshRenderer>& c);
};

}  // namespace gf
