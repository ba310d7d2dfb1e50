/*
 * Places its object on a named part of the nearest model above it, once at the start and again in
 * each late update. follow() builds the part's world matrix and converts it to the parent's space,
 * writing position and rotation but not scale.
 */
#include "platform/render/ModelAttachment.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/render/ModelRenderer.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace gf {

ModelRenderer* ModelAttachment::findModel() const {
  // Starts at the parent and stops at the first renderer, even if its model lacks the part.
  for (const GameObject* g = gameObject().parent(); g; g = g->parent())
    if (auto* r = g->getComponent<ModelRenderer>()) return r;
  return nullptr;
}

void ModelAttachment::start() {
  follow();
}

void ModelAttachment::lateUpdate() {
  follow();
}

void ModelAttachment::follow() {
  ModelRenderer* renderer = findModel();
  const int index = renderer && renderer->model ? renderer->model->partIndex(part) : -1;
  if (index < 0) {
    // Logged once per attachment, not every frame; the object stays where it was.
    if (!reported_)
      Log::errorf("ModelAttachment on '{}': no model above it has a part '{}'", gameObject().path(), part);
    reported_ = true;
    return;
  }
  renderer->ensurePosed();
  const auto& parts = renderer->partMatrices();
  if (static_cast<size_t>(index) >= parts.size()) return;
  const glm::mat4 inPart = glm::translate(glm::mat4(1), position) * glm::mat4_cast(quatFromEuler(rotation));
  // Read from the right: offset within the part, part to model, model to world.
  const glm::mat4 world = renderer->transform().localToWorld() * parts[static_cast<size_t>(index)] * inPart;
  Transform& own = transform();
  const Transform* parent = own.parent();
  const glm::mat4 local = parent ? parent->worldToLocal() * world : world;
  own.localPosition = glm::vec3(local[3]);
  own.localRotation = glm::normalize(glm::quat_cast(glm::mat3(local)));
}

void ModelAttachment::reflect(ClassBuilder<ModelAttachment>& c) {
  c.field("part", &ModelAttachment::part)
      .field("position", &ModelAttachment::position)
      .field("rotation", &ModelAttachment::rotation);
}

}  // namespace gf
