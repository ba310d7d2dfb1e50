/*
 * Deals Damage to the player's Health once per entry into the trigger volume, as long as the
 * owning enemy's health is above 0.
 */
#include "game/enemies/EnemyAttack.h"

#include "game/enemies/EnemyHealth.h"
#include "game/enemies/Health.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"

namespace gf::game {

void EnemyAttack::reflect(gf::ClassBuilder<EnemyAttack>& c) {
  c.field("Damage", &EnemyAttack::Damage).field("Enemyhealth", &EnemyAttack::Enemyhealth);
}

void EnemyAttack::onTriggerEnter(gf::Collider& other) {
  gf::GameObject& body = other.gameObject();
  if (!body.compareTag("Player")) return;
  EnemyHealth* owner = Enemyhealth.get();
  // Without the owner there is no telling whether the enemy is alive, so the blow is dropped
  // rather than dealt.
  if (!owner) {
    gf::Log::errorf("EnemyAttack on '{}' has no Enemyhealth; the blow is ignored", gameObject().path());
    return;
  }
  if (owner->health <= 0) return;
  if (Health* h = body.getComponent<Health>())
    h->SetDamage(Damage);
  else
    gf::Log::errorf("EnemyAttack: the player '{}' has no Health to strike", body.path());
}

}  // namespace gf::game
