#pragma once

#include "game/menus/GunStatDisplay.h"
#include "platform/core/Ref.h"

namespace gf::game {

// The stat display of the assault rifles (gun number 4 and the second entry).
class Guns_Controller_AKM : public GunStatDisplay {
  GF_COMPONENT(Guns_Controller_AKM, GunStatDisplay)
 public:
  static inline gf::Ref<Guns_Controller_AKM> instance;

  void awake() override;

  static void reflect(gf::ClassBuilder<Guns_Controller_AKM>& c);
};

}  // namespace gf::game
