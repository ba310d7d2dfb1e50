#pragma once

#include "platform/core/Component.h"

namespace gf::game {

// A reach volume: `attack` is true while the player is inside it.
class EnemyAttackDetection : public gf::Component {
  GF_COMPONENT(EnemyAttackDetection, gf::Component)
 public:
  EnemyAttackDetection() { receivesUpdates_ = false; }

  bool attack = false;

  void onTriggerEnter(gf::Collider& other) override;
  void onTriggerExit(gf::Collider& other) override;

  static void reflect(gf::ClassBuilder<EnemyAttackDetection>& c);
};

}  // namespace gf::game
