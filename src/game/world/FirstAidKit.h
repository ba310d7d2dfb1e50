#pragma once

#include "platform/core/Component.h"

namespace gf::game {

// A floating first-aid kit. The player who walks into it while hurt is
// healed to full and the kit is used up; at full health it stays for later.
class FirstAidKit : public gf::Component {
  GF_COMPONENT(FirstAidKit, gf::Component)
 public:
  float posY = 1;
  float startY = 0;
  bool Up = true;
  bool Down = false;

  void start() override;
  void fixedUpdate() override;
  void onTriggerEnter(gf::Collider& other) override;

  static void reflect(gf::ClassBuilder<FirstAidKit>& c);
};

}  // namespace gf::game
