#pragma once

#include "platform/core/Component.h"

namespace gf::game {

// A part that spins about its own depth axis (a fan's blades, a windmill's
// sails) at `spinSpeed` degrees per second.
class rotation_object : public gf::Component {
  GF_COMPONENT(rotation_object, gf::Component)
 public:
  int spinSpeed = 0;

  void update() override;

  static void reflect(gf::ClassBuilder<rotation_object>& c);
};

}  // namespace gf::game
