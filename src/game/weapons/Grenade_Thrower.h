#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gf::game {

// The point the HUD's bomb button throws from: a bomb copy leaves its
// position along its forward axis.
class Grenade_Thrower : public gf::Component {
  GF_COMPONENT(Grenade_Thrower, gf::Component)
 public:
  Grenade_Thrower() { receivesUpdates_ = false; }

  static inline gf::Ref<Grenade_Thrower> instance;

  float throwForce = 0;  // launch speed, metres per second
  gf::ObjRef GrenadePrefab;

  // Throws one bomb; the caller has already taken it from the stock.
  void ThrowGrenade();

  void awake() override;

  static void reflect(gf::ClassBuilder<Grenade_Thrower>& c);
};

}  // namespace gf::game
