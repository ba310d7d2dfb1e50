#include "game/world/BushTimeLife.h"

#include "game/weapons/TimeReached.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace gf::game {

void BushTimeLife::reflect(gf::ClassBuilder<BushTimeLife>& c) {
  c.field("timer", &BushTimeLife::timer).field("timeLife", &BushTimeLife::timeLife);
}

void BushTimeLife::start() {
  timer = 0;
}

// Counted in physics steps, so the lifetime is the same at any frame rate and
// stands still while the game is paused.
void BushTimeLife::fixedUpdate() {
  if (gameObject().isDestroying()) return;
  const float step = world().time().fixedDeltaTime;
  timer += step;
  if (timeReached(timer, timeLife, step)) world().destroy(&gameObject());
}

}  // namespace gf::game
