#pragma once

#include "game/weapons/ShowHideMesh.h"

namespace gf::game {

// The hand-grenade model's hide and show rule, run every physics step.
class PlayerHideGranade : public ShowHideMesh {
  GF_COMPONENT(PlayerHideGranade, ShowHideMesh)
 public:
  void fixedUpdate() override { ShowHideObject(); }
};

}  // namespace gf::game
