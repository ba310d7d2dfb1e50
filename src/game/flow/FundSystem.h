#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gf {
class Text;
}

namespace gf::game {

// Coins earned in this level, shown in the status area.
class FundSystem : public gf::Component {
  GF_COMPONENT(FundSystem, gf::Component)
 public:
  FundSystem() { receivesUpdates_ = false; }

  int fund = 0;
  gf::Ref<gf::Text> fundText;

  void start() override;

  int GetFund();
  // Also credits the stored coin balance.
  void AddFund(int amount);
  // Lowers the level's count only; the stored balance is left alone.
  void TakeFund(int amount);
  void UpdateUI();

  static void reflect(gf::ClassBuilder<FundSystem>& c);
};

}  // namespace gf::game
