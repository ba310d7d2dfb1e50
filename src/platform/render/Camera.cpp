/*
 * Computes a camera's view and projection matrices afresh from its transform and fields on each
 * call, and picks the camera a world is drawn through.
 */
#include "platform/render/Camera.h"

#include "platform/core/Transform.h"
#include "platform/core/World.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace gf {

// The clamps keep the matrix finite for odd field values: with both clip distances 0 the planes
// become 0.001 and 0.011, and a zero aspect is raised before it divides.
glm::mat4 Camera::projection(float aspect) const {
  const float nearPlane = std::max(nearClip, 0.001f);
  const float farPlane = std::max(farClip, nearPlane + 0.01f);
  return glm::perspective(glm::radians(std::clamp(fieldOfView, 1.f, 179.f)), std::max(aspect, 0.01f),
                          nearPlane, farPlane);
}

glm::mat4 Camera::view() const {
  // Our forward is +Z; GL's camera looks down -Z.
  return glm::scale(glm::mat4(1), glm::vec3(1, 1, -1)) * transform().worldToLocal();
}

Camera* Camera::findMain(const World& world) {
  Camera* first = nullptr;
  for (Component* c : world.liveComponents(staticType())) {
    auto* cam = static_cast<Camera*>(c);
    if (!cam->isActiveAndEnabled()) continue;
    // Returns at once, so a marked camera beats unmarked ones listed before it.
    if (cam->isMain || cam->gameObject().compareTag("MainCamera")) return cam;
    if (!first) first = cam;
  }
  // Null when no camera is active and enabled, so callers must check.
  return first;
}

void Camera::reflect(ClassBuilder<Camera>& c) {
  c.field("fieldOfView", &Camera::fieldOfView)
      .field("nearClip", &Camera::nearClip)
      .field("farClip", &Camera::farClip)
      .field("isMain", &Camera::isMain)
      .field("clearColor", &Camera::clearColor);
}

}  // namespace gf
