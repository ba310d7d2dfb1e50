/*
 * Looks up the life limit in the economy table on each call and also exposes it through
 * reflection, with no setter.
 */
#include "game/menus/LifeRestore.h"

#include "game/tables/GameTables.h"

namespace gf::game {

int LifeRestore::MAX_LIVES() {
  return economy().lives.max;
}

void LifeRestore::reflect(ClassBuilder<LifeRestore>& c) {
  c.field("TimerText", &LifeRestore::TimerText)
      .field("buttonID", &LifeRestore::buttonID)
      .property(
          "MAX_LIVES", [](LifeRestore&) { return Value(MAX_LIVES()); }, nullptr);
}

}  // namespace gf::game
