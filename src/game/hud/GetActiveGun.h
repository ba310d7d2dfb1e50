#pragma once

#include "game/common/BehaviorList.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <set>
#include <string>
#include <vector>

namespace gf {
class Animator;
class Button;
class Text;
}  // namespace gf

namespace gf::game {

class ChangingGun;
class GunControlBehavior;
class PlayerBehaviorListener;
class WinLostPopup;

// The level's main gun buttons, wired to the gun in the player's hands: fire,
// change gun, reload, grenade, first aid, aim, pause. It sits on the object
// whose children are the gun models (the grenade hands among them), cycles
// through the shop slots the player owns, and is told by the weapon switcher
// of every finished switch.
class GetActiveGun : public gf::Component {
  GF_COMPONENT(GetActiveGun, gf::Component)
 public:
  gf::Ref<GunControlBehavior> ActiveGun;
  gf::Ref<gf::Button> FireButton;
  gf::Ref<gf::Button> ChangeGunButton;
  gf::Ref<gf::Button> ReloadButton;
  gf::Ref<gf::Button> BombButton;
  gf::Ref<gf::Button> HealthButton;
  gf::Ref<gf::Button> AIMButton;
  gf::Ref<gf::Button> PauseOpenButton;
  gf::Ref<gf::Button> PauseCloseButton;
  gf::Ref<gf::Text> BombText;
  gf::Ref<gf::Text> HealthText;
  // Named after their types, as the scene knows them.
  gf::Ref<::gf::game::PlayerBehaviorListener> PlayerBehaviorListener;
  gf::Ref<::gf::game::ChangingGun> ChangingGun;
  std::vector<int> unlockedGunIndex;
  int CurrentGunIndex = 0;
  int oldSlectedGunIndex = 0;
  bool isBombSelected = false;
  bool _switch = false;
  // The switcher's button name of each shop slot (index = slot).
  std::vector<std::string> gunButtonNames{"0", "1", "2", "3", "4", "5"};

  void start() override;
  void update() override;

  void RefreshGun();
  gf::Ref<GunControlBehavior> GetGun();
  void _chCalled();
  void _chChnageGunClick();
  void _chReloadClick();
  void _chBombClick();
  void _chHealthClick();
  void _chAimClick();
  void _ChPauseClick();
  void _ChPauseClose();

  // Asks the switcher for the weapon entry with this button name.
  void requestGun(const std::string& buttonName);
  // The last button name asked of the switcher; empty before the first.
  const std::string& lastGunRequest() const { return lastGunRequest_; }
  // The switcher's button name of a shop slot.
  std::string buttonNameOfSlot(int slot) const;

  static void reflect(gf::ClassBuilder<GetActiveGun>& c);

 private:
  void readOwnedSlots();
  void lockSlotsNotOwned();
  // Taps run `operation`; once the player is dead, only those not meant for
  // the living alone (pausing).
  void attach(const gf::Ref<gf::Button>& button, void (GetActiveGun::*operation)(),
              bool forTheLivingOnly = true);
  void requestSlotAt(int position);
  // The listener's fire decision, asked afresh.
  PlayerBehavior askFireDecision();
  gf::Animator* activeGunAnimator();
  WinLostPopup* popup();
  void refreshCounts();

  std::string lastGunRequest_;
};

}  // namespace gf::game
