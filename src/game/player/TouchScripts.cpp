/*
 * Keeps a touch area that is already set, otherwise looks it up once, and reports when there is
 * none.
 */
#include "game/player/TouchScripts.h"

#include "platform/core/World.h"

namespace gf::game {

void TouchScripts::reflect(gf::ClassBuilder<TouchScripts>& c) {
  c.field("TouchField", &TouchScripts::TouchField);
}

void TouchScripts::start() {
  if (!TouchField) TouchField = world().find("UI/TouchField");
  if (!TouchField) reportOnce("no touch look area at 'UI/TouchField'");
}

}  // namespace gf::game
