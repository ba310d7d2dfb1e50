/*
 * Schedules the removal of its own object at start, reading `lifetime` at that moment.
 */
#include "game/weapons/TimedRemoval.h"

#include "platform/core/World.h"

namespace gf::game {

void TimedRemoval::reflect(gf::ClassBuilder<TimedRemoval>& c) {
  c.field("lifetime", &TimedRemoval::lifetime);
}

void TimedRemoval::start() {
  world().destroy(&gameObject(), lifetime);
}

}  // namespace gf::game
