#pragma once

#include "game/weapons/GunControlSystem.h"
#include "game/weapons/ParticleSystemGun.h"

namespace gf::game {

// The shotgun's casing ejector; it also shows the casing's throw line in the
// development view.
class ParticleSystemShootGun : public ParticleSystemGun {
  GF_COMPONENT(ParticleSystemShootGun, ParticleSystemGun)
 public:
  void fixedUpdate() override;
  // The throw line of the last physics step (empty when a point is missing).
  const std::vector<GunControlSystem::DebugLine>& debugLines() const { return debugLines_; }

 private:
  std::vector<GunControlSystem::DebugLine> debugLines_;
};

}  // namespace gf::game
