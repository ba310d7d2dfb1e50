#pragma once

#include "platform/core/Component.h"

namespace gf::game {

// The brain of a behaviour-driven enemy. For now it carries only the hit
// flag that its hit zones raise; its decisions come with those enemies.
class EnemyAI : public gf::Component {
  GF_COMPONENT(EnemyAI, gf::Component)
 public:
  EnemyAI() { receivesUpdates_ = false; }

  bool Hited = false;

  static void reflect(gf::ClassBuilder<EnemyAI>& c);
};

}  // namespace gf::game
