#pragma once

#include "platform/core/Component.h"

namespace gf::game {

// Removes its object `lifetime` seconds of game time after the object starts;
// hit effects and spent casings carry it so their copies do not pile up.
class TimedRemoval : public gf::Component {
  GF_COMPONENT(TimedRemoval, gf::Component)
 public:
  TimedRemoval() { receivesUpdates_ = false; }

  float lifetime = 2;

  void start() override;

  static void reflect(gf::ClassBuilder<TimedRemoval>& c);
};

}  // namespace gf::game
