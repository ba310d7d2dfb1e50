#include "game/enemies/EnemyAI.h"

namespace gf::game {

void EnemyAI::reflect(gf::ClassBuilder<EnemyAI>& c) {
  c.field("Hited", &EnemyAI::Hited);
}

}  // namespace gf::game
