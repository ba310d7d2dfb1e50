#pragma once

#include "game/enemies/EnemyBehavior.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <cstdint>
#include <string>
#include <vector>

namespace gf {
class Animator;
}

namespace gf::game {

// One row of an enemy's behaviour table: the animation state that plays a
// behaviour and the trigger that starts it.
struct Behaviors {
  std::string animationName;  // full state name, "BaseLayer.Walk"
  EnemyBehavior::EnemyBehaviorList Behavior = EnemyBehavior::EnemyBehaviorList::None;
  std::string triggerName;

  static void reflect(gf::RecordBuilder<Behaviors>& b);
};

// Holds the behaviour an enemy's brain wants. At the start of every cycle of
// the playing animation it falls back to the behaviour that animation
// plays, so the brain's wishes follow the animator's own transitions.
class EnemyBehaviorControl : public gf::Component {
  GF_COMPONENT(EnemyBehaviorControl, gf::Component)
 public:
  static inline std::int32_t numBehavior = 1;

  EnemyBehavior::EnemyBehaviorList CurrentBehavior = EnemyBehavior::EnemyBehaviorList::Idle;
  gf::Ref<gf::Animator> animator;
  std::vector<Behaviors> behList = std::vector<Behaviors>(static_cast<size_t>(numBehavior));

  void start() override;
  void fixedUpdate() override;
  void GetCurrentState();

  static void reflect(gf::ClassBuilder<EnemyBehaviorControl>& c);
};

}  // namespace gf::game
