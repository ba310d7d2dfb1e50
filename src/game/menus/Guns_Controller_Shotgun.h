#pragma once

#include "game/menus/GunStatDisplay.h"
#include "platform/core/Ref.h"

namespace gf::game {

// The stat display of the shotgun (gun number 2).
class Guns_Controller_Shotgun : public GunStatDisplay {
  GF_COMPONENT(Guns_Controller_Shotgun, GunStatDisplay)
 public:
  static inline gf::Ref<Guns_Controller_Shotgun> instance;

  void awake() override;

  static void reflect(gf::ClassBuilder<Guns_Controller_Shotgun>& c);
};

}  // namespace gf::game
