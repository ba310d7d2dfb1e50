#pragma once

#include "platform/core/Component.h"

namespace gf::content::hunt {

// The hunt level has no level starter; this puts the level's music on as the
// scene opens, as the wave levels' starter does.
class HuntMusic : public gf::Component {
  GF_COMPONENT(HuntMusic, gf::Component)
 public:
  HuntMusic() { receivesUpdates_ = false; }

  void start() override;

  static void reflect(gf::ClassBuilder<HuntMusic>& c);
};

}  // namespace gf::content::hunt
