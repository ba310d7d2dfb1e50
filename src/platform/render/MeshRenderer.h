#pragma once

#include "platform/core/Component.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/ShadowStillness.h"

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
  // Kept by the draw list from frame to frame; not part of the object.
  ShadowStillness shadowStillness;

  static void reflect(ClassBuilder<MeshRenderer>& c);
};

}  // namespace gf
