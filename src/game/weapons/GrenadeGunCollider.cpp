#include "game/weapons/GrenadeGunCollider.h"

#include "game/weapons/GrenadeBlast.h"
#include "platform/core/World.h"

namespace gf::game {

void GrenadeGunCollider::reflect(gf::ClassBuilder<GrenadeGunCollider>& c) {
  c.field("explosionForce", &GrenadeGunCollider::explosionForce)
      .field("radius", &GrenadeGunCollider::radius)
      .field("explosion", &GrenadeGunCollider::explosion)
      .field("timeWait", &GrenadeGunCollider::timeWait);
}

void GrenadeGunCollider::onCollisionEnter(const gf::Collision&) {
  // Contacts of the same step that follow find the grenade being destroyed
  // and are not delivered, so it blows up once.
  explodeGrenade(*this, explosion.get(), radius, explosionForce);
  world().destroy(&gameObject());
}

}  // namespace gf::game
