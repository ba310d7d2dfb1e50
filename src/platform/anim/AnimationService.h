#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Service.h"

#include <vector>

namespace gf {

class Animation;
class Animator;

// Advances every active animator and clip player once per frame, after the
// updates and routines, with the scaled frame time.
class AnimationService : public Service {
 public:
  explicit AnimationService(World& world);

  void afterUpdate() override;
  void onComponentAdded(Component& c) override;

  // Live animators known to the service, for the renderer.
  std::vector<Animator*> animators() const;

 private:
  std::vector<Ref<Animator>> animators_;
  std::vector<Ref<Animation>> players_;
};

}  // namespace gf
