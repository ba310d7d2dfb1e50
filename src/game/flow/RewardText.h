#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gf {
class Text;
}

namespace gf::game {

// A reward message that adds up rewards arriving close together and clears
// itself five seconds after the last one.
class RewardText : public gf::Component {
  GF_COMPONENT(RewardText, gf::Component)
 public:
  RewardText() { receivesUpdates_ = false; }

  gf::Ref<gf::Text> rewardText;
  int accumulatedExp = 0;
  int accumulatedFund = 0;
  gf::RoutineHandle updateRewardTextCo;

  void start() override;

  void Show(int exp, int fund);

  static void reflect(gf::ClassBuilder<RewardText>& c);

 private:
  gf::Routine clearLater();
  void setLabel(const std::string& s);
};

}  // namespace gf::game
