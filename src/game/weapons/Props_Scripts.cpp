/*
 * Turns hits and direct calls into a single blast and spreads it to other props within reach. Hits
 * wear down `durability` until Explode runs, and Explode lights a delayed fuse on each prop it
 * finds. When that fuse ends, the neighbour explodes through the same path.
 */
#include "game/weapons/Props_Scripts.h"

#include "game/weapons/ZombieBlast.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"

namespace gf::game {

void Props_Scripts::reflect(gf::ClassBuilder<Props_Scripts>& c) {
  c.field("force", &Props_Scripts::force)
      .field("ExpolosionEffect", &Props_Scripts::ExpolosionEffect)
      .field("colliders", &Props_Scripts::colliders)
      .field("durability", &Props_Scripts::durability)
      .property("redius", [](Props_Scripts& p) { return gf::Value{p.redius}; })
      .op("Explode", &Props_Scripts::Explode)
      .op("TakeHit", &Props_Scripts::TakeHit);
}

namespace {

// Long enough to read as a chain, short enough to feel like one blast.
constexpr float kChainDelaySeconds = 0.25f;

}  // namespace

// The flag is set before the blast, so a call that comes back to this prop while the blast runs
// game code returns at once.
void Props_Scripts::Explode() {
  if (exploded_) return;
  exploded_ = true;
  colliders = blowUpNearZombies(*this, {"BOOM!!!!    PROPS.....", ExpolosionEffect.get(), redius, force});
  for (const gf::Ref<gf::Collider>& ref : colliders)
    if (gf::Collider* c = ref.get())
      if (auto* other = c->gameObject().getComponentInParent<Props_Scripts>(); other && other != this)
        other->DetonateSoon();
}

// With `durability` 3, hits of 2 and 1 leave 1 and then 0, and the second sets it off.
void Props_Scripts::TakeHit(int damage) {
  if (exploded_) return;
  durability -= damage;
  if (durability <= 0) Explode();
}

// A prop found through several colliders lights one fuse only. If a shot explodes it first, the
// pending call ends at the check in Explode.
void Props_Scripts::DetonateSoon() {
  if (exploded_ || fuseLit_) return;
  fuseLit_ = true;
  invoke([this] { Explode(); }, kChainDelaySeconds);
}

}  // namespace gf::game
