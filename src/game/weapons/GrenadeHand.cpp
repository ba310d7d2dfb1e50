/*
 * Counts a grenade's fuse in fixed physics steps and turns it a little in each, until the time
 * summed in timer reaches timeWait; then it sets off the blast and destroys the object.
 */
#include "game/weapons/GrenadeHand.h"

#include "game/weapons/GrenadeBlast.h"
#include "game/weapons/TimeReached.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"

namespace gf::game {

namespace {
// Degrees per second about the grenade's own y and z axes.
constexpr float kSpinY = 30;
constexpr float kSpinZ = 120;
}  // namespace

void GrenadeHand::reflect(gf::ClassBuilder<GrenadeHand>& c) {
  c.field("explosionForce", &GrenadeHand::explosionForce)
      .field("radius", &GrenadeHand::radius)
      .field("explosion", &GrenadeHand::explosion)
      .field("timeWait", &GrenadeHand::timeWait)
      .property("timer", [](GrenadeHand& g) { return gf::Value{g.timer}; });
}

void GrenadeHand::fixedUpdate() {
  const float step = world().time().fixedDeltaTime;
  timer += step;
  if (timeReached(timer, timeWait, step)) {
    // The blast is placed at the grenade's position, so it comes before the destroy.
    explodeGrenade(*this, explosion.get(), radius, explosionForce);
    world().destroy(&gameObject());
    return;
  }
  transform().rotate({0, kSpinY * step, kSpinZ * step});
}

}  // namespace gf::game
