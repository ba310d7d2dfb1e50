#pragma once

#include "game/menus/GunStatDisplay.h"
#include "platform/core/Ref.h"

namespace gf::game {

// The stat display of the pistol (gun number 1).
class Guns_Controller_Pistol : public GunStatDisplay {
  GF_COMPONENT(Guns_Controller_Pistol, GunStatDisplay)
 public:
  static inline gf::Ref<Guns_Controller_Pistol> instance;

  void awake() override;

  static void reflect(gf::ClassBuilder<Guns_Controller_Pistol>& c);
};

}  // namespace gf::game
