#pragma once

#include "platform/core/Component.h"

#include <string>

namespace gf::content::home {

// The main menu's way into the hunt level: the same life and loading rules
// as PLAY (a life spent, or the single-life purchase when none is left), the
// loading screen taking the hunt scene instead of the wave levels'. The
// hunt plays the stored level, so the run context the level map keeps for
// the wave levels is left as it was.
class HuntEntry : public gf::Component {
  GF_COMPONENT(HuntEntry, gf::Component)
 public:
  HuntEntry() { receivesUpdates_ = false; }

  std::string sceneName = "Hunt";

  void Start_Hunt();

  static void reflect(gf::ClassBuilder<HuntEntry>& c);
};

}  // namespace gf::content::home
