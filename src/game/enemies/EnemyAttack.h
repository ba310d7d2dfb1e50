#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <cstdint>

namespace gf::game {

class EnemyHealth;

// A striking volume: the player entering it takes one blow, unless the
// enemy that owns it is dead.
class EnemyAttack : public gf::Component {
  GF_COMPONENT(EnemyAttack, gf::Component)
 public:
  EnemyAttack() { receivesUpdates_ = false; }

  std::int32_t Damage = 80;
  gf::Ref<EnemyHealth> Enemyhealth;

  void onTriggerEnter(gf::Collider& other) override;

  static void reflect(gf::ClassBuilder<EnemyAttack>& c);
};

}  // namespace gf::game
