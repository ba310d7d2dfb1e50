#include "game/enemies/EnemyDamage.h"

#include "game/enemies/EnemyAI.h"
#include "game/enemies/EnemyHealth.h"
#include "game/enemies/HealthManager.h"
#include "game/enemies/SaturatedInt.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace gf::game {

void EnemyDamage::reflect(gf::ClassBuilder<EnemyDamage>& c) {
  // The reflected "SetDamage" is the weapon entry point; the designer's
  // argument-less variant is reachable from code only, because operations
  // are looked up by name alone.
  c.field("damage", &EnemyDamage::damage)
      .field("Health", &EnemyDamage::Health)
      .field("enemyAI", &EnemyDamage::enemyAI)
      .op("SetDamage", static_cast<void (EnemyDamage::*)(std::int32_t)>(&EnemyDamage::SetDamage))
      // Whether the zone belongs to a dead enemy, for tools that look for a
      // living target (the scenario runner's "aim nearest").
      .property("IsDead", [](EnemyDamage& zone) {
        const EnemyHealth* health = zone.Health.get();
        return gf::Value{health && health->health <= 0};
      });
}

void EnemyDamage::SetDamage(std::int32_t bulletdamage) {
  hit(saturatedInt(std::int64_t{bulletdamage} + damage));
}

void EnemyDamage::SetDamage() {
  hit(damage);
}

void EnemyDamage::hit(std::int32_t amount) {
  EnemyAI* ai = enemyAI.get();
  EnemyHealth* health = Health.get();
  if (ai && health) {
    ai->Hited = true;
    health->SetDamage(amount);
    return;
  }
  if (!ai && !health) {
    if (HealthManager* zone = getComponent<HealthManager>()) {
      zone->ApplyDamage(static_cast<float>(amount));
      return;
    }
  }
  gf::Log::errorf("EnemyDamage on '{}' is missing {}; the hit is ignored", gameObject().path(),
                  !health && !ai ? "its Health and enemyAI (or a HealthManager)"
                  : !health      ? "its Health"
                                 : "its enemyAI");
}

}  // namespace gf::game
