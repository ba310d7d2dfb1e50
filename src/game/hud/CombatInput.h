#pragma once

#include "game/common/BehaviorList.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <set>
#include <string>

namespace gf {
class InputService;
}

namespace gf::game {

class Buttons_Controller;
class GetActiveGun;
class GunControlBehavior;
class PlayerBehaviorListener;
class WeaponAmmo;

// Keys, mouse and gamepad reach the same operations as the on-screen buttons:
// each control runs exactly one operation of the gun panel or the HUD
// controller, whichever device pressed it. Fire follows the weapon's rate;
// a shot fired from here also plays the arms' recoil and the gun's second
// action, and a shotgun's shell-by-shell reload is kept going until it is
// done. Nothing happens while the game stands still or the player is dead,
// except that the back key still closes the pause panel.
class CombatInput : public gf::Component {
  GF_COMPONENT(CombatInput, gf::Component)
 public:
  // The switcher's button name of the knife.
  std::string knifeButtonName = "7";

  // Fire requests made to the gun panel so far.
  int shotsRequested = 0;
  // A shotgun reload is being held on until it is done.
  bool holdingShellReload = false;

  void update() override;

  static void reflect(gf::ClassBuilder<CombatInput>& c);

 private:
  GetActiveGun* panel();
  bool handleBackKey(gf::InputService& input);
  bool handlePresses(gf::InputService& input, GetActiveGun& gunPanel);
  void callHud(void (Buttons_Controller::*operation)());
  bool lookingThroughScope(GetActiveGun& gunPanel) const;
  PlayerBehavior fire(gf::InputService& input, GetActiveGun& gunPanel, PlayerBehaviorListener& listener);
  void followShot(GunControlBehavior& gun, PlayerBehavior decision);
  struct Cadence {
    bool automatic;
    float secondsBetweenShots;
  };
  Cadence cadenceOf(GunControlBehavior& gun);
  void keepShellReload(GetActiveGun& gunPanel, PlayerBehaviorListener& listener, bool reloadStarted,
                       bool shotFired);
  bool entersReload(GunControlBehavior* gun);
  void endShellReload(GetActiveGun& gunPanel, PlayerBehaviorListener& listener);

  gf::Ref<GetActiveGun> panel_;
  double nextShotAt_ = 0;  // game time
  gf::Ref<GunControlBehavior> reloadingGun_;
  gf::Ref<GunControlBehavior> watchedGun_;
  bool watchedInReload_ = false;
};

}  // namespace gf::game
