#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <cstdint>

namespace gf::game {

class EnemyAI;
class EnemyHealth;

// A hit zone on a collider tagged "HitedEnemy". Every hit takes the zone's
// bonus `damage` on top of the weapon's and tells the enemy it was hit.
//
// A zombie's zone carries a HealthManager instead of the two references: the
// hit then goes down that zone's damage chain, so guns, grenades and the
// knife hurt the spawned zombies as well (head zones doubling it).
class EnemyDamage : public gf::Component {
  GF_COMPONENT(EnemyDamage, gf::Component)
 public:
  EnemyDamage() { receivesUpdates_ = false; }

  std::int32_t damage = 1;
  gf::Ref<EnemyHealth> Health;
  gf::Ref<EnemyAI> enemyAI;

  void SetDamage(std::int32_t bulletdamage);
  void SetDamage();

  static void reflect(gf::ClassBuilder<EnemyDamage>& c);

 private:
  void hit(std::int32_t amount);
};

}  // namespace gf::game
