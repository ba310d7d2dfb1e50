#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gf::game {

class HealthManager;

// Opens the failure panel it sits on when the player of a zombie level dies:
// two seconds after the player's float health runs out (time for the fall),
// unless the last kill of the level came first. The panel is shown by the
// same scale animation as the completion panel.
class PlayerDeathPanel : public gf::Component {
  GF_COMPONENT(PlayerDeathPanel, gf::Component)
 public:
  float delay = 2;
  bool isShown = false;

  void update() override;

  static void reflect(gf::ClassBuilder<PlayerDeathPanel>& c);

 private:
  gf::Routine showAfterDelay();
  HealthManager* playerHealth();
  gf::Ref<HealthManager> player_;
  bool pending_ = false;
};

}  // namespace gf::game
