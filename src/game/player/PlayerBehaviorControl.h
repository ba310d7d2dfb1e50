#pragma once

#include "game/common/BehaviorList.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <set>
#include <string>
#include <vector>

namespace gf {
class Animator;
struct AnimatorStateInfo;
}  // namespace gf

namespace gf::game {

class PlayerBehaviorListener;
class WeaponAmmo;

// On each weapon model: fires the animation trigger of the behaviour the
// listener asks for, subject to ammunition and to animations that must not
// be cut early.
class PlayerBehaviorControl : public gf::Component {
  GF_COMPONENT(PlayerBehaviorControl, gf::Component)
 public:
  // One row of the trigger table.
  struct structTrigger {
    std::string TriggerName = "None";
    std::string AnimationName = "None";
    PlayerBehavior Behavior = PlayerBehavior::None;
    bool enableAmmo = false;
    bool enableMagazine = false;
    bool chargingLimit = false;
    structTrigger() = default;
    structTrigger(std::string trigger, std::string animation, PlayerBehavior behavior)
        : TriggerName(std::move(trigger)), AnimationName(std::move(animation)), Behavior(behavior) {}
    static void reflect(gf::RecordBuilder<structTrigger>& b);
  };

  static inline int NumberTriggers = 11;

  gf::Ref<gf::Animator> CurAnimator;
  gf::Ref<PlayerBehaviorListener> plrBehavior;
  gf::Ref<WeaponAmmo> Ammo;
  std::vector<structTrigger> Triggers = std::vector<structTrigger>(NumberTriggers);
  std::vector<std::string> BlockedAnimation;

  // Applies the listener's NextBehavior; run every frame by the component.
  void SetNewBehavior();

  void start() override;
  void update() override;

  static void reflect(gf::ClassBuilder<PlayerBehaviorControl>& c);

 private:
  // Copies: applying a row runs engine code, which must not pull the table
  // from under the caller.
  structTrigger currentRow() const;
  structTrigger nextRow() const;
  // The blocking window over the playing state; true when a change may go
  // through this frame. Sets `matched` when the state is a blocked one.
  bool changeAllowed(const gf::AnimatorStateInfo& playing, bool& matched);
  void applyRow(const structTrigger& cur, const structTrigger& next);
  void stopRules();

  std::string NameAnimationBlocking;
  bool ChangeBehaviorBlock = false;
};

}  // namespace gf::game
