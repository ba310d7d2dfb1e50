#include "game/player/PlayerBehaviorControl.h"

#include "game/player/PlayerBehaviorListener.h"
#include "game/common/WeaponAmmo.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"

namespace gf::game {

// Contract stub: the behaviour rules land with the player subsystem.
void PlayerBehaviorControl::structTrigger::reflect(gf::RecordBuilder<structTrigger>& b) {
  b.field("TriggerName", &structTrigger::TriggerName)
      .field("AnimationName", &structTrigger::AnimationName)
      .field("Behavior", &structTrigger::Behavior)
      .field("enableAmmo", &structTrigger::enableAmmo)
      .field("enableMagazine", &structTrigger::enableMagazine)
      .field("chargingLimit", &structTrigger::chargingLimit);
}

void PlayerBehaviorControl::reflect(gf::ClassBuilder<PlayerBehaviorControl>& c) {
  c.field("CurAnimator", &PlayerBehaviorControl::CurAnimator)
      .field("plrBehavior", &PlayerBehaviorControl::plrBehavior)
      .field("Ammo", &PlayerBehaviorControl::Ammo)
      .field("Triggers", &PlayerBehaviorControl::Triggers)
      .field("BlockedAnimation", &PlayerBehaviorControl::BlockedAnimation);
}

void PlayerBehaviorControl::SetNewBehavior() {}
void PlayerBehaviorControl::start() {
  Ammo = getComponent<WeaponAmmo>();
  CurAnimator = getComponent<gf::Animator>();
}
void PlayerBehaviorControl::update() {}
const PlayerBehaviorControl::structTrigger& PlayerBehaviorControl::currentRow() const {
  static const structTrigger empty;
  return empty;
}
const PlayerBehaviorControl::structTrigger& PlayerBehaviorControl::nextRow() const {
  static const structTrigger empty;
  return empty;
}
void PlayerBehaviorControl::stopRules() {}

}  // namespace gf::game
