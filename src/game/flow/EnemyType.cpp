/*
 * Registers the enemy tag's single field with the reflection system.
 */
#include "game/flow/EnemyType.h"

namespace gf::game {

void EnemyType::reflect(gf::ClassBuilder<EnemyType>& c) {
  c.field("type", &EnemyType::kind);
}

}  // namespace gf::game
