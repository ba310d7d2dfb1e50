#pragma once

#include "platform/core/Color.h"
#include "platform/core/Component.h"

#include <glm/mat4x4.hpp>

namespace gf {

class World;

// A view into the scene. The renderer draws through the main camera: the
// first active one flagged `isMain` or tagged "MainCamera", else the first
// active camera at all.
class Camera : public Component {
  GF_COMPONENT(Camera, Component)
 public:
  Camera() { receivesUpdates_ = false; }

  float fieldOfView = 60;  // vertical, degrees
  float nearClip = 0.1f;
  float farClip = 400;
  bool isMain = false;
  Color clearColor{0.10f, 0.11f, 0.16f, 1};

  glm::mat4 projection(float aspect) const;
  // World to view, looking along the transform's forward (+Z).
  glm::mat4 view() const;

  static Camera* findMain(const World& world);

  static void reflect(ClassBuilder<Camera>& c);
};

}  // namespace gf
