#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gf {
class Text;
}

namespace gf::game {

// The failure panel's level label.
class Level_Failed : public gf::Component {
  GF_COMPONENT(Level_Failed, gf::Component)
 public:
  Level_Failed() { receivesUpdates_ = false; }
  static inline gf::Ref<Level_Failed> instance;

  gf::Ref<gf::Text> LevelTxt;
  // How the level went: the kills and the played time, when there are labels for them.
  gf::Ref<gf::Text> Kills;
  gf::Ref<gf::Text> Time;

  void awake() override;
  void Change_Text_LEvel();

  static void reflect(gf::ClassBuilder<Level_Failed>& c);
};

}  // namespace gf::game
