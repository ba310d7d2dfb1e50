/*
 * Keeps the enemy's health as a plain number and switches off its listed colliders on request.
 */
#include "game/enemies/EnemyHealth.h"

#include "game/enemies/SaturatedInt.h"
#include "platform/physics/Collider.h"

namespace gf::game {

void EnemyHealth::reflect(gf::ClassBuilder<EnemyHealth>& c) {
  c.field("health", &EnemyHealth::health)
      .field("colliderList", &EnemyHealth::colliderList)
      .op("SetDamage", &EnemyHealth::SetDamage)
      .op("DeactivateCollider", &EnemyHealth::DeactivateCollider);
}

void EnemyHealth::SetDamage(std::int32_t damage) {
  // Subtracts in 64 bits so the result cannot wrap: 100 minus -2147483648 is 2147483748, too large
  // for 32 bits.
  health = saturatedInt(std::int64_t{health} - damage);
}

void EnemyHealth::DeactivateCollider() {
  // Empty slots are allowed: the list is created with one.
  for (const auto& ref : colliderList)
    if (gf::Collider* c = ref.get()) c->setEnabled(false);
}

}  // namespace gf::game
