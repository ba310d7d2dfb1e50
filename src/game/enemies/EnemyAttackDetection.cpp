#include "game/enemies/EnemyAttackDetection.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

namespace gf::game {

void EnemyAttackDetection::reflect(gf::ClassBuilder<EnemyAttackDetection>& c) {
  c.field("attack", &EnemyAttackDetection::attack);
}

void EnemyAttackDetection::onTriggerEnter(gf::Collider& other) {
  if (other.gameObject().compareTag("Player")) attack = true;
}

void EnemyAttackDetection::onTriggerExit(gf::Collider& other) {
  // The last event wins, even after a re-entry in between.
  if (other.gameObject().compareTag("Player")) attack = false;
}

}  // namespace gf::game
