#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/ModelDef.h"
#include "platform/render/ShadowStillness.h"

#include <glm/mat4x4.hpp>

#include <memory>
#include <string>
#include <vector>

namespace gf {

class Animator;

// Draws an articulated model posed from the animation state of its object
// (or the nearest parent with an animator or a clip player): the state's
// name picks the model's pose clip and its normalised time the phase. Pose
// changes blend over `blendSeconds`. Without an animator the model plays
// `state` on its own, one cycle per `cycleSeconds`, from the start of a
// state each time `state` changes.
class ModelRenderer : public Component {
  GF_COMPONENT(ModelRenderer, Component)
 public:
  std::shared_ptr<ModelDef> model;
  std::string state = "Idle";
  float cycleSeconds = 1;
  float blendSeconds = 0.15f;
  bool castShadows = true;
  // Stretches the drawn figure about its root (height in y, build in x and
  // z) without touching the object's transform, so colliders and agents
  // keep their size.
  glm::vec3 scale{1};
  // Tried before a state's own clip: with "Limp", the state "Walk" plays the
  // model's "WalkLimp" where it has one, and "Walk" where not.
  std::string clipVariant;
  // Kept by the draw list from frame to frame; not part of the object.
  ShadowStillness shadowStillness;

  void lateUpdate() override;

  // What the last lateUpdate chose, for tests and the inspector.
  const std::string& playingState() const { return playing_; }
  float playingTime() const { return playingTime_; }
  // Model-space part matrices of the current pose, worked out on the first
  // read after the pose changed (a figure nothing reads is never posed).
  const std::vector<glm::mat4>& partMatrices() const;
  // Draws every part of the named model material with another material
  // (null puts the model's own back). Returns false when no part uses it.
  bool overrideMaterial(const std::string& modelMaterial, std::shared_ptr<Material> material);
  // The material a part is drawn with: its override, else the model's own.
  const std::shared_ptr<Material>& partMaterial(size_t part) const;
  // Poses the model now at a given state and time, without blending.
  void poseNow(const std::string& stateName, float normalizedTime);
  // Poses a model that has not been through a lateUpdate yet (just created).
  void ensurePosed();

  static void reflect(ClassBuilder<ModelRenderer>& c);

 private:
  void readAnimationState(std::string& name, float& normalizedTime);
  // The pose the last lateUpdate chose, worked out now.
  Pose poseAsChosen() const;
  void poseIfChosen() const;
  const PoseClip* clipFor(const std::string& state) const;
  std::vector<std::shared_ptr<Material>> partMaterials_;  // empty or one per part
  std::string playing_;
  float playingTime_ = 0;
  float ownTime_ = 0;
  std::string ownState_;
  std::string reading_;  // the state name read this frame (kept to reuse its storage)
  // The first animator on this object as last looked up: it stays the first
  // while it lives, since components only ever join at the end.
  Ref<Animator> ownAnimator_;
  float weight_ = -1;  // of the chosen state against from_, or -1 for none
  mutable Pose current_;
  Pose from_;
  float blendLeft_ = 0;
  mutable std::vector<glm::mat4> matrices_;
  mutable bool posed_ = false;  // current_ and matrices_ are the chosen pose
};

}  // namespace gf
