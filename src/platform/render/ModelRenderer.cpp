#include "platform/render/ModelRenderer.h"

#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

#include <algorithm>
#include <cmath>

namespace gf {
namespace {

Pose blend(const Pose& a, const Pose& b, float w) {
  Pose out = b;
  for (size_t i = 0; i < out.rotations.size() && i < a.rotations.size(); ++i)
    out.rotations[i] = glm::slerp(a.rotations[i], b.rotations[i], w);
  for (size_t i = 0; i < out.offsets.size() && i < a.offsets.size(); ++i)
    out.offsets[i] = a.offsets[i] + (b.offsets[i] - a.offsets[i]) * w;
  out.rootOffset = a.rootOffset + (b.rootOffset - a.rootOffset) * w;
  return out;
}

}  // namespace

void ModelRenderer::readAnimationState(std::string& name, float& normalizedTime) {
  // The nearest animator or clip player at or above the figure drives it.
  for (const GameObject* g = &gameObject(); g; g = g->parent()) {
    const Animator* animator = nullptr;
    if (g == &gameObject()) {
      // A figure reads its own animator every frame; looking it up again
      // each time walks the object's components.
      Animator* own = ownAnimator_.get();
      if (!own || own->isDestroying() || &own->gameObject() != g) {
        own = g->getComponent<Animator>();
        ownAnimator_ = own;
      }
      animator = own;
    } else {
      animator = g->getComponent<Animator>();
    }
    if (animator && animator->isActiveAndEnabled()) {
      const std::string* playing = nullptr;
      if (animator->currentPose(playing, normalizedTime) && !playing->empty()) {
        if (name != *playing) name = *playing;
        return;
      }
    }
    if (const auto* clips = g->getComponent<Animation>(); clips && clips->isActiveAndEnabled()) {
      if (!clips->playingName().empty()) {
        if (name != clips->playingName()) name = clips->playingName();
        normalizedTime = clips->normalizedTime();
        return;
      }
    }
  }
  // Playing on its own: a new state starts from its beginning.
  if (state != ownState_) {
    ownState_ = state;
    ownTime_ = 0;
  }
  name = state;
  normalizedTime = ownTime_;
}

void ModelRenderer::lateUpdate() {
  if (!model) return;
  const float dt = world().time().deltaTime;
  ownTime_ += dt / std::max(cycleSeconds, 0.01f);

  // Only the choice of pose is made here; the pose itself is worked out
  // when something reads it (a draw, an attachment), so a figure nothing
  // looks at costs no posing. What a read sees is what posing every frame
  // would have given.
  std::string& name = reading_;
  float t = 0;
  readAnimationState(name, t);
  if (name != playing_ && !playing_.empty() && blendSeconds > 0) {
    // Cross-fade from wherever the figure is now.
    from_ = poseAsChosen();
    blendLeft_ = blendSeconds;
  }
  if (name != playing_) playing_ = name;
  playingTime_ = t;
  if (blendLeft_ > 0 && from_.rotations.size() == model->parts.size()) {
    blendLeft_ = std::max(blendLeft_ - dt, 0.f);
    weight_ = 1 - blendLeft_ / blendSeconds;
  } else {
    blendLeft_ = 0;
    weight_ = -1;
  }
  posed_ = false;
}

Pose ModelRenderer::poseAsChosen() const {
  if (posed_) return current_;
  if (!model || playing_.empty()) return current_;
  Pose target = model->sample(clipFor(playing_), playingTime_);
  return weight_ < 0 ? target : blend(from_, target, weight_);
}

void ModelRenderer::poseIfChosen() const {
  // Before its first lateUpdate a figure has chosen nothing yet.
  if (posed_ || !model || playing_.empty()) return;
  current_ = poseAsChosen();
  model->partMatrices(current_, matrices_);
  posed_ = true;
}

const std::vector<glm::mat4>& ModelRenderer::partMatrices() const {
  poseIfChosen();
  return matrices_;
}

void ModelRenderer::poseNow(const std::string& stateName, float normalizedTime) {
  if (!model) return;
  playing_ = stateName;
  playingTime_ = normalizedTime;
  blendLeft_ = 0;
  weight_ = -1;
  current_ = model->sample(clipFor(stateName), normalizedTime);
  model->partMatrices(current_, matrices_);
  posed_ = true;
}

const PoseClip* ModelRenderer::clipFor(const std::string& stateName) const {
  if (!clipVariant.empty()) {
    // A layered name ("BaseLayer.Walk") varies by its last segment.
    const size_t dot = stateName.rfind('.');
    const std::string base = dot == std::string::npos ? stateName : stateName.substr(dot + 1);
    if (model->hasClip(base + clipVariant)) return model->findClip(base + clipVariant);
  }
  return model->findClip(stateName);
}

bool ModelRenderer::overrideMaterial(const std::string& modelMaterial, std::shared_ptr<Material> material) {
  if (!model) return false;
  bool used = false;
  for (size_t i = 0; i < model->parts.size(); ++i) {
    const auto& own = model->parts[i].material;
    if (!own || own->name != modelMaterial) continue;
    if (partMaterials_.size() != model->parts.size()) partMaterials_.assign(model->parts.size(), nullptr);
    partMaterials_[i] = material;
    used = true;
  }
  return used;
}

const std::shared_ptr<Material>& ModelRenderer::partMaterial(size_t part) const {
  if (part < partMaterials_.size() && partMaterials_[part]) return partMaterials_[part];
  return model->parts.at(part).material;
}

void ModelRenderer::ensurePosed() {
  if (model && playing_.empty()) {
    poseNow(state, ownTime_);  // just created: its own state for now
    return;
  }
  poseIfChosen();
}

void ModelRenderer::reflect(ClassBuilder<ModelRenderer>& c) {
  c.field("model", &ModelRenderer::model)
      .field("state", &ModelRenderer::state)
      .field("cycleSeconds", &ModelRenderer::cycleSeconds)
      .field("blendSeconds", &ModelRenderer::blendSeconds)
      .field("castShadows", &ModelRenderer::castShadows)
      .field("scale", &ModelRenderer::scale)
      .field("clipVariant", &ModelRenderer::clipVariant);
}

}  // namespace gf
