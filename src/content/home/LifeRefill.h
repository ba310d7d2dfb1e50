#pragma once

#include "platform/core/Component.h"

namespace gf::content::home {

// What the lives popup's countdown grants when it runs out: one life, up to
// the life limit, and a fresh countdown while lives are still missing. It
// sits beside the countdown and its LifeRestore on the same object.
class LifeRefill : public gf::Component {
  GF_COMPONENT(LifeRefill, gf::Component)
 public:
  LifeRefill() { receivesUpdates_ = false; }

  void Refill();

  static void reflect(gf::ClassBuilder<LifeRefill>& c);
};

}  // namespace gf::content::home
