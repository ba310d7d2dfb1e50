#include "game/weapons/Props_Scripts.h"

#include "game/weapons/ZombieBlast.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

namespace gf::game {

void Props_Scripts::reflect(gf::ClassBuilder<Props_Scripts>& c) {
  c.field("force", &Props_Scripts::force)
      .field("ExpolosionEffect", &Props_Scripts::ExpolosionEffect)
      .field("colliders", &Props_Scripts::colliders)
      .property("redius", [](Props_Scripts& p) { return gf::Value{p.redius}; })
      .op("Explode", &Props_Scripts::Explode);
}

void Props_Scripts::Explode() {
  colliders = blowUpNearZombies(*this, {"BOOM!!!!    PROPS.....", ExpolosionEffect.get(), redius, force});
}

}  // namespace gf::game
