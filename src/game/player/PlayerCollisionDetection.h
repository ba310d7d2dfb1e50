#pragma once

#include "platform/core/Component.h"

namespace gf::game {

// On the player: walking into a block tagged "BuildingBlock" gives every
// body within `reach` of the player a small outward, lifting push, so a
// stack topples instead of standing like a wall.
class PlayerCollisionDetection : public gf::Component {
  GF_COMPONENT(PlayerCollisionDetection, gf::Component)
 public:
  float reach = 1.0f;
  float pushStrength = 0.1f;
  float pushRadius = 2.5f;
  float pushLift = 1.0f;

  void onCollisionEnter(const gf::Collision& collision) override;

  static void reflect(gf::ClassBuilder<PlayerCollisionDetection>& c);
};

}  // namespace gf::game
