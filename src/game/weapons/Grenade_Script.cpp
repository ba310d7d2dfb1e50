/*
 * Runs a bomb's fuse on frame time: start loads the countdown, update lowers it each frame, and
 * the first frame that finds the fuse burnt sets off the blast on nearby zombies.
 */
#include "game/weapons/Grenade_Script.h"

#include "game/weapons/TimeReached.h"
#include "game/weapons/ZombieBlast.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"

namespace gf::game {

void Grenade_Script::reflect(gf::ClassBuilder<Grenade_Script>& c) {
  c.field("redius", &Grenade_Script::redius)
      .field("force", &Grenade_Script::force)
      .field("ExpolosionEffect", &Grenade_Script::ExpolosionEffect)
      .field("hasExploded", &Grenade_Script::hasExploded)
      .field("colliders", &Grenade_Script::colliders)
      .property("Delay", [](Grenade_Script& g) { return gf::Value{g.Delay}; })
      .property("countdown", [](Grenade_Script& g) { return gf::Value{g.countdown}; });
}

void Grenade_Script::start() {
  // Must run before the first update: a countdown still at 0 gives an elapsed time of Delay - 0, a
  // fuse already burnt.
  countdown = Delay;
}

void Grenade_Script::update() {
  const float dt = world().time().deltaTime;
  countdown -= dt;
  if (timeReached(Delay - countdown, Delay, dt) && !hasExploded) {
    Explode();
    hasExploded = true;
  }
}

void Grenade_Script::Explode() {
  colliders = blowUpNearZombies(*this, {"BOOM!", ExpolosionEffect.get(), redius, force});
}

}  // namespace gf::game
