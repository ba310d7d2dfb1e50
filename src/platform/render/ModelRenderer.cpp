#include "platform/render/ModelRenderer.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

#include <algorithm>
#include <cmath>

namespace gf {
namespace {

// The animation components are read through their reflected fields ("state"
// and "normalizedTime" of an animator; "playingName" and "normalizedTime" of
// a clip player), the same view scene data and scripts have. That keeps
// figures posable by anything exposing those two fields.
struct StateReader {
  const TypeInfo* type = nullptr;
  const FieldInfo* name = nullptr;
  const FieldInfo* time = nullptr;
};

StateReader readerFor(const char* typeName, const char* nameField) {
  StateReader r;
  r.type = TypeRegistry::find(typeName);
  if (r.type) {
    r.name = r.type->findField(nameField);
    r.time = r.type->findField("normalizedTime");
  }
  if (!r.name || !r.time) r.type = nullptr;
  return r;
}

bool readState(const StateReader& r, const GameObject& g, std::string& name, float& time) {
  if (!r.type) return false;
  Component* c = g.getComponent(*r.type);
  if (!c || !c->isActiveAndEnabled()) return false;
  const Value n = r.name->get(c);
  const auto* text = std::get_if<std::string>(&n);
  if (!text || text->empty()) return false;
  name = *text;
  time = asFloat(r.time->get(c)).value_or(0);
  return true;
}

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
  static const StateReader animator = readerFor("Animator", "state");
  static const StateReader clipPlayer = readerFor("Animation", "playingName");
  for (const GameObject* g = &gameObject(); g; g = g->parent()) {
    if (readState(animator, *g, name, normalizedTime)) return;
    if (readState(clipPlayer, *g, name, normalizedTime)) return;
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

  std::string name;
  float t = 0;
  readAnimationState(name, t);
  Pose target = model->sample(clipFor(name), t);

  if (name != playing_ && !playing_.empty() && blendSeconds > 0) {
    // Cross-fade from wherever the figure is now.
    from_ = current_;
    blendLeft_ = blendSeconds;
  }
  playing_ = name;
  playingTime_ = t;
  if (blendLeft_ > 0 && from_.rotations.size() == target.rotations.size()) {
    blendLeft_ = std::max(blendLeft_ - dt, 0.f);
    current_ = blend(from_, target, 1 - blendLeft_ / blendSeconds);
  } else {
    blendLeft_ = 0;
    current_ = std::move(target);
  }
  model->partMatrices(current_, matrices_);
}

void ModelRenderer::poseNow(const std::string& stateName, float normalizedTime) {
  if (!model) return;
  playing_ = stateName;
  playingTime_ = normalizedTime;
  blendLeft_ = 0;
  current_ = model->sample(clipFor(stateName), normalizedTime);
  model->partMatrices(current_, matrices_);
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
  if (model && matrices_.size() != model->parts.size()) poseNow(state, ownTime_);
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
