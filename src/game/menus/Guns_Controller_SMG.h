#pragma once

#include "game/menus/GunStatDisplay.h"
#include "platform/core/Ref.h"

namespace gf::game {

// The stat display of the sub-machine guns (gun number 3 and the second entry).
class Guns_Controller_SMG : public GunStatDisplay {
  GF_COMPONENT(Guns_Controller_SMG, GunStatDisplay)
 public:
  static inline gf::Ref<Guns_Controller_SMG> instance;

  void awake() override;

  static void reflect(gf::ClassBuilder<Guns_Controller_SMG>& c);
};

}  // namespace gf::game
