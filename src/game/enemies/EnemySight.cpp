/*
 * Passes a trigger entry on to the linked enemy brain, but only when the entering object itself
 * carries the Player tag; others are dropped without a report.
 */
#include "game/enemies/EnemySight.h"

#include "game/enemies/EnemyAI.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

namespace gf::game {

void EnemySight::reflect(gf::ClassBuilder<EnemySight>& c) {
  c.field("enemyAI", &EnemySight::enemyAI);
}

void EnemySight::onTriggerEnter(gf::Collider& other) {
  if (!other.gameObject().compareTag("Player")) return;
  if (EnemyAI* ai = enemyAI.get())
    ai->PlayerEnteredSight();
  else
    reportOnce("enemyAI is not set; the enemy never sees the player");
}

}  // namespace gf::game
