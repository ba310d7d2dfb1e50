#include "game/menus/LifeRestore.h"

namespace gf::game {

void LifeRestore::reflect(ClassBuilder<LifeRestore>& c) {
  c.field("TimerText", &LifeRestore::TimerText).field("buttonID", &LifeRestore::buttonID);
}

}  // namespace gf::game
