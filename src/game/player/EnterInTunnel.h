#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gf::game {

class PlayerSitDown;

// On a tunnel's trigger volume: while the player is inside, its crouch is
// held (releasing "SitDown" does not stand it up into the roof). The player
// is recognised by the tag "Player" on the body its collider belongs to;
// `playerSitDown` is found on that body when the designer left it unset.
//
// The player's body has several colliders (the standing and the crouching
// capsules take turns), each entering and leaving on its own: the player is
// inside while any of them is.
class EnterInTunnel : public gf::Component {
  GF_COMPONENT(EnterInTunnel, gf::Component)
 public:
  gf::Ref<PlayerSitDown> playerSitDown;

  void onTriggerEnter(gf::Collider& other) override;
  void onTriggerExit(gf::Collider& other) override;

  static void reflect(gf::ClassBuilder<EnterInTunnel>& c);

 private:
  PlayerSitDown* crouchOf(gf::Collider& other);

  int playerCollidersInside_ = 0;
};

}  // namespace gf::game
