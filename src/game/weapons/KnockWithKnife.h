#pragma once

#include "game/common/BehaviorList.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <set>
#include <string>
#include <vector>

namespace gf::game {

class PlayerBehaviorControl;

// The knife's trigger volume hurts the hit zones it enters during the first
// `percent` of each loop of a strike animation.
class KnockWithKnife : public gf::Component {
  GF_COMPONENT(KnockWithKnife, gf::Component)
 public:
  static inline int NumberBehavior = 2;

  gf::Ref<gf::Collider> knifeCollider;
  int Damage = 1;
  bool Activate = false;  // the knife hurts now
  float percent = 0.5f;
  gf::Ref<PlayerBehaviorControl> plBehavior;
  std::vector<PlBehavior> Behavior = std::vector<PlBehavior>(NumberBehavior);  // the strike animations

  void fixedUpdate() override;
  void onTriggerEnter(gf::Collider& other) override;

  static void reflect(gf::ClassBuilder<KnockWithKnife>& c);

 private:
  bool striking() const;
};

}  // namespace gf::game
