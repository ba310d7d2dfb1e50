#pragma once

#include "game/common/BehaviorList.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <set>
#include <string>

namespace gf {
class FirstPersonController;
}

namespace gf::game {

class Health;
class HealthManager;
class WeaponAmmo;

// On the player's root: classifies the movement each physics step, combines
// it with the requested action into the behaviour the arms show next, and
// answers the fire decision.
class PlayerBehaviorListener : public gf::Component {
  GF_COMPONENT(PlayerBehaviorListener, gf::Component)
 public:
  PlayerBehavior PlayerAction = PlayerBehavior::None;
  PlayerBehavior MovementState = PlayerBehavior::None;
  PlayerBehavior PlayerPosition = PlayerBehavior::None;
  PlayerBehavior CurrentBehavior = PlayerBehavior::None;
  PlayerBehavior NextBehavior = PlayerBehavior::None;
  float WaitingTimer = 1.0f;
  gf::Ref<WeaponAmmo> Ammo;
  bool FireClick = false;
  bool ReloadButtonClick = false;
  bool SitDownButtonClick = false;
  PlayerBehavior _ChPlayerBehaviour = PlayerBehavior::None;

  // The fire decision; also kept in _ChPlayerBehaviour.
  PlayerBehavior _CheckShoot();
  // Turns the request flags into PlayerAction.
  void ShootListener();
  void SetAmmo(WeaponAmmo* newAmmo);
  // False once either of the player's health models has run out: a dead
  // player neither moves, looks, fires nor switches.
  bool alive() const;

  void start() override;
  void fixedUpdate() override;

  static void reflect(gf::ClassBuilder<PlayerBehaviorListener>& c);

 private:
  // What the fire rules read of the gun in hand.
  struct AmmoView {
    bool unlimited;
    int bullets;
    int magazines;
  };

  void classifyMovement();
  bool aiming() const;
  // Ticks a Hide or Get behaviour; true while one is running.
  bool holdSwitchBehavior(float step);
  bool readAmmo(AmmoView& out);
  bool decideFireClick(const AmmoView& a, bool aim);

  gf::Ref<gf::FirstPersonController> rgdbFPC;
  gf::Ref<Health> playerHealth;
  gf::Ref<HealthManager> playerHealthManager_;
  float Timer = 0;
  // The Hide or Get that Timer is counting for; None between switches.
  PlayerBehavior timedBehavior_ = PlayerBehavior::None;
};

}  // namespace gf::game
