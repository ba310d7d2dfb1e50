#pragma once

#include "platform/core/Component.h"

#include <glm/vec3.hpp>

#include <string>

namespace gf {

class ModelRenderer;

// Keeps its object on one part of the nearest articulated model above it, so
// an object of its own (a grenade the throwing hand carries, a light on a
// barrel) moves with the pose as if it were that part. `position` and
// `rotation` (Euler degrees) place it in the part's space. It follows the
// pose the model last took, which at worst is the previous frame's.
class ModelAttachment : public Component {
  GF_COMPONENT(ModelAttachment, Component)
 public:
  std::string part;
  glm::vec3 position{0};
  glm::vec3 rotation{0};

  void start() override;
  void lateUpdate() override;
  // Moves the object onto its part now.
  void follow();

  static void reflect(ClassBuilder<ModelAttachment>& c);

 private:
  ModelRenderer* findModel() const;
  bool reported_ = false;
};

}  // namespace gf
