#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gf::game {

class EnemyAI;

// An enemy's sight volume, on an object of its own: the enemy's body hears
// the trigger events of all its volumes (reach and strike too), so only
// this one may tell the brain that the player came into view.
class EnemySight : public gf::Component {
  GF_COMPONENT(EnemySight, gf::Component)
 public:
  EnemySight() { receivesUpdates_ = false; }

  gf::Ref<EnemyAI> enemyAI;

  void onTriggerEnter(gf::Collider& other) override;

  static void reflect(gf::ClassBuilder<EnemySight>& c);
};

}  // namespace gf::game
