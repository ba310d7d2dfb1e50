#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

#include <string>

namespace gf::game {

// Holds the life limit beside a life-restoring countdown button; it has no
// behaviour of its own.
class LifeRestore : public Component {
  GF_COMPONENT(LifeRestore, Component)
 public:
  LifeRestore() { receivesUpdates_ = false; }

  // The life limit, from the economy table.
  static int MAX_LIVES();

  Ref<Text> TimerText;
  // The countdown button it belongs to ("RestoreLife" or "RewardButton").
  std::string buttonID;

  static void reflect(ClassBuilder<LifeRestore>& c);
};

}  // namespace gf::game
