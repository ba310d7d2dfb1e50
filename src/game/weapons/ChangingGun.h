#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <set>
#include <string>
#include <vector>

namespace gf {
class Animator;
}

namespace gf::game {

class CountAmmo;
class Health;
class PlayerBehaviorControl;
class PlayerBehaviorListener;

// The player's animated weapon switch: the weapon in hand plays its Hide
// behaviour, and at 80 % of it the weapons swap and the new one plays Get.
class ChangingGun : public gf::Component {
  GF_COMPONENT(ChangingGun, gf::Component)
 public:
  // One weapon the player can switch to.
  struct BlockAnimation {
    std::string animationName;
    bool currentAnimator = false;
    gf::Ref<gf::Animator> animatorObject;
    std::string buttonName;
    gf::ObjRef gameObjForAnimator;
    gf::Ref<PlayerBehaviorControl> scriptAnimators;

    void ResetAllValues();
    void CopyValues(const BlockAnimation& objValues);
    static void reflect(gf::RecordBuilder<BlockAnimation>& b);
  };

  std::vector<BlockAnimation> EntAnimList = std::vector<BlockAnimation>(10);
  BlockAnimation CurrentAnimator;
  BlockAnimation NextAnimator;
  bool changeAnimation = false;
  gf::Ref<CountAmmo> counterAmmo;
  // A weapon that never runs dry (the knife): the ammunition label shows the
  // endless mark while it is in hand. Set on the player with the weapons, as
  // the label itself belongs to the HUD.
  gf::ObjRef endlessWeapon;
  // Button names a request is refused for this level: the guns of shop
  // slots the player has not bought. Filled by the HUD gun panel.
  std::set<std::string> lockedButtonNames;

  void ChangeGunManually(std::string GunIndex);

  void start() override;
  void update() override;

  static void reflect(gf::ClassBuilder<ChangingGun>& c);

 private:
  bool GetAnimatorByButtonName(const std::string& b);
  void ListenerAnimations();
  // The entry marked as in hand, or, when none is, the first whose weapon
  // is shown; null when there is neither.
  const BlockAnimation* startEntry();
  bool playerAlive();
  void pollDigitButtons();
  void showAmmoOf(const BlockAnimation& entry);
  // The listener the behaviours of a switch go to: the one of the weapon in
  // hand, else the player's own.
  PlayerBehaviorListener* listener() const;
  void swapWeapons();

  gf::Ref<Health> playerHealth;
  gf::Ref<PlayerBehaviorListener> playerListener_;
};

}  // namespace gf::game
