#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gf::game {

// A thrown hand grenade: it spins in flight and blows up once its fuse has
// burnt, wherever it lies.
class GrenadeHand : public gf::Component {
  GF_COMPONENT(GrenadeHand, gf::Component)
 public:
  float explosionForce = 4;
  float radius = 10;  // metres
  gf::ObjRef explosion;
  float timeWait = 4;  // fuse, seconds

  void fixedUpdate() override;

  static void reflect(gf::ClassBuilder<GrenadeHand>& c);

 private:
  float timer = 0;  // seconds since the grenade appeared
};

}  // namespace gf::game
