#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gf {
class Text;
}

namespace gf::game {

// Fills the completion panel and pays the level's gift of coins and lives.
class Level_Complete : public gf::Component {
  GF_COMPONENT(Level_Complete, gf::Component)
 public:
  Level_Complete() { receivesUpdates_ = false; }
  static inline gf::Ref<Level_Complete> instance;

  gf::Ref<gf::Text> Lvl_txt;
  // How the level went: the kills and the played time, when there are labels for them.
  gf::Ref<gf::Text> Kills;
  gf::Ref<gf::Text> Time;
  gf::Ref<gf::Text> Coin;
  gf::Ref<gf::Text> Life;

  void awake() override;

  void Change_Text_LEvel();
  void CheckGift();

  static void reflect(gf::ClassBuilder<Level_Complete>& c);
};

}  // namespace gf::game
