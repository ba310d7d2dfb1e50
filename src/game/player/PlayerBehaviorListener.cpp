#include "game/player/PlayerBehaviorListener.h"

#include "game/common/WeaponAmmo.h"

namespace gf::game {

// Contract stub: the behaviour rules land with the player subsystem.
void PlayerBehaviorListener::reflect(gf::ClassBuilder<PlayerBehaviorListener>& c) {
  c.field("PlayerAction", &PlayerBehaviorListener::PlayerAction)
      .field("MovementState", &PlayerBehaviorListener::MovementState)
      .field("PlayerPosition", &PlayerBehaviorListener::PlayerPosition)
      .field("CurrentBehavior", &PlayerBehaviorListener::CurrentBehavior)
      .field("NextBehavior", &PlayerBehaviorListener::NextBehavior)
      .field("WaitingTimer", &PlayerBehaviorListener::WaitingTimer)
      .field("Ammo", &PlayerBehaviorListener::Ammo)
      .field("FireClick", &PlayerBehaviorListener::FireClick)
      .field("ReloadButtonClick", &PlayerBehaviorListener::ReloadButtonClick)
      .field("SitDownButtonClick", &PlayerBehaviorListener::SitDownButtonClick)
      .field("_ChPlayerBehaviour", &PlayerBehaviorListener::_ChPlayerBehaviour);
}

PlayerBehavior PlayerBehaviorListener::_CheckShoot() {
  return PlayerBehavior::None;
}
void PlayerBehaviorListener::ShootListener() {}
void PlayerBehaviorListener::SetAmmo(WeaponAmmo* newAmmo) {
  Ammo = newAmmo;
}
bool PlayerBehaviorListener::alive() const {
  return true;
}
void PlayerBehaviorListener::start() {}
void PlayerBehaviorListener::fixedUpdate() {}
void PlayerBehaviorListener::classifyMovement() {}
bool PlayerBehaviorListener::aiming() const {
  return false;
}

}  // namespace gf::game
