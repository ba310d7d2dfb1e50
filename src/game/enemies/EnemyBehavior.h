#pragma once

#include "platform/core/Reflect.h"

#include <cstdint>

namespace gf::game::EnemyBehavior {

// What a behaviour-driven enemy is doing, as its brain, its animation
// triggers and its behaviour table name it. The values are stored in
// prefabs by name; keep them stable.
enum class EnemyBehaviorList : std::int32_t {
  None = 0,
  Idle = 1,
  IdleOther = 2,
  Walk = 3,
  Run = 4,
  Attack1 = 5,
  Attack2 = 6,
  Attack3 = 7,
  GetHit = 8,
  Jump = 9,
  Shout = 10,
  Dead = 11,
  DistanceAttack = 12,
};
GF_ENUM_NAMES(EnemyBehaviorList, {"None", 0}, {"Idle", 1}, {"IdleOther", 2}, {"Walk", 3}, {"Run", 4},
              {"Attack1", 5}, {"Attack2", 6}, {"Attack3", 7}, {"GetHit", 8}, {"Jump", 9}, {"Shout", 10},
              {"Dead", 11}, {"DistanceAttack", 12})

}  // namespace gf::game::EnemyBehavior
