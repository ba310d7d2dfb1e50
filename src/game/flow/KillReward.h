#pragma once

#include "platform/core/Component.h"

namespace gf::game {

// The experience and coins an enemy is worth. The spawner writes values into
// the template; each enemy replaces them with the stored reward settings when
// it starts.
class KillReward : public gf::Component {
  GF_COMPONENT(KillReward, gf::Component)
 public:
  KillReward() { receivesUpdates_ = false; }

  int exp = 0;
  int fund = 0;

  void start() override;

  static void reflect(gf::ClassBuilder<KillReward>& c);
};

}  // namespace gf::game
