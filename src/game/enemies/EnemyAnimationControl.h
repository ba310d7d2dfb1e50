#pragma once

#include "game/enemies/EnemyBehavior.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <string>

namespace gf {
class Animator;
}

namespace gf::game {

class EnemyBehaviorControl;

// Turns each change of an enemy's desired behaviour into the animation
// trigger its behaviour table names.
class EnemyAnimationControl : public gf::Component {
  GF_COMPONENT(EnemyAnimationControl, gf::Component)
 public:
  EnemyBehavior::EnemyBehaviorList currentBehavior = EnemyBehavior::EnemyBehaviorList::None;
  EnemyBehavior::EnemyBehaviorList nextBehavior = EnemyBehavior::EnemyBehaviorList::None;
  gf::Ref<EnemyBehaviorControl> behaviorControl;

  void start() override;
  void fixedUpdate() override;

  // The trigger of the first table row for `behavior`; empty when none.
  std::string FindTriggerAnimation(EnemyBehavior::EnemyBehaviorList behavior) const;
  void ChangingAnimation();

  static void reflect(gf::ClassBuilder<EnemyAnimationControl>& c);

 private:
  gf::Ref<gf::Animator> animator_;
};

}  // namespace gf::game
