#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Service.h"

#include <cstdint>
#include <vector>

namespace gf {

class ParticleSystem;

// Steps every active particle system once per frame on the scaled frame
// time, then delivers the particle hits of that frame. Collisions need the
// PhysicsWorld service; without it particles pass through everything.
class ParticleService : public Service {
 public:
  explicit ParticleService(World& world);

  void afterUpdate() override;
  void onComponentAdded(Component& c) override;

  std::vector<ParticleSystem*> systems() const;

 private:
  std::vector<Ref<ParticleSystem>> systems_;
  uint32_t seedCount_ = 0;
};

}  // namespace gf
