#pragma once

#include "platform/core/Reflect.h"

#include <cstdint>
#include <string>

namespace gf::game {

// What the first-person arms show. The values are stored in weapon data.
enum class PlayerBehavior : std::int32_t {
  None = 0,
  Idle = 1,
  Walk = 2,
  Run = 3,
  Shot = 4,
  Recharge = 5,
  Aiming = 6,
  AimingShot = 7,
  AimingWalk = 8,
  Get = 9,
  Hide = 10,
  IdleOther = 11,
  Stand = 12,
  Sit = 13,
};
GF_ENUM_NAMES(PlayerBehavior, {"None", 0}, {"Idle", 1}, {"Walk", 2}, {"Run", 3}, {"Shot", 4}, {"Recharge", 5},
              {"Aiming", 6}, {"AimingShot", 7}, {"AimingWalk", 8}, {"Get", 9}, {"Hide", 10},
              {"IdleOther", 11}, {"Stand", 12}, {"Sit", 13})

// A behaviour with the animation state that shows it.
struct PlBehavior {
  PlayerBehavior Behavior = PlayerBehavior::None;
  std::string AnimationName;
  static void reflect(gf::RecordBuilder<PlBehavior>& b);
};

}  // namespace gf::game
