#pragma once

#include "platform/core/Component.h"

#include <cstdint>

namespace gf::game {

// On an enemy's fire effect: every particle that reaches the player burns
// `Damage` off the player's integer health.
class EnemyFireAttack : public gf::Component {
  GF_COMPONENT(EnemyFireAttack, gf::Component)
 public:
  EnemyFireAttack() { receivesUpdates_ = false; }

  std::int32_t Damage = 10;

  void onParticleCollision(gf::GameObject& other) override;

  static void reflect(gf::ClassBuilder<EnemyFireAttack>& c);
};

}  // namespace gf::game
