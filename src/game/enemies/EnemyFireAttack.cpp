/*
 * Takes Damage from the player's Health on each particle collision reported, with no pause between
 * hits, so the total burn grows with the number of collisions.
 */
#include "game/enemies/EnemyFireAttack.h"

#include "game/enemies/Health.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace gf::game {

void EnemyFireAttack::reflect(gf::ClassBuilder<EnemyFireAttack>& c) {
  c.field("Damage", &EnemyFireAttack::Damage);
}

void EnemyFireAttack::onParticleCollision(gf::GameObject& other) {
  if (!other.compareTag("Player")) return;
  if (Health* h = other.getComponent<Health>())
    h->SetDamage(Damage);
  else
    gf::Log::errorf("EnemyFireAttack: the player '{}' has no Health to burn", other.path());
}

}  // namespace gf::game
