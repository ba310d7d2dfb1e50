#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gf::game {

// A launcher grenade: it blows up where it first touches anything.
class GrenadeGunCollider : public gf::Component {
  GF_COMPONENT(GrenadeGunCollider, gf::Component)
 public:
  GrenadeGunCollider() { receivesUpdates_ = false; }

  float explosionForce = 4;
  float radius = 10;  // metres
  gf::ObjRef explosion;
  // Kept for the data it shares with the hand grenade; a launched grenade has
  // no fuse and nothing reads it.
  float timeWait = 2;

  void onCollisionEnter(const gf::Collision& collision) override;

  static void reflect(gf::ClassBuilder<GrenadeGunCollider>& c);
};

}  // namespace gf::game
