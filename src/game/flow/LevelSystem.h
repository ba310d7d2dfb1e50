#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gf {
class Slider;
class Text;
}  // namespace gf

namespace gf::game {

// Experience within one play of a level, with a threshold that rises by 30
// per experience level.
class LevelSystem : public gf::Component {
  GF_COMPONENT(LevelSystem, gf::Component)
 public:
  LevelSystem() { receivesUpdates_ = false; }

  int level = 1;
  int exp = 0;
  int requireExp = 30;
  gf::Ref<gf::Text> levelText;
  gf::Ref<gf::Text> expText;
  gf::Ref<gf::Slider> expSlider;

  void start() override;

  int GetLevel();
  void GiveExp(int amount);
  void CheckLevelUp();
  void UpdateUI();

  static void reflect(gf::ClassBuilder<LevelSystem>& c);
};

}  // namespace gf::game
