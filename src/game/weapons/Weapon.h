#pragma once

#include "platform/core/Reflect.h"

#include <cstdint>

namespace gf::game {

// The weapons of the two-slot switch. Never stored: the profile numbers guns
// by gun number and shop slot instead.
enum class Weapon : std::int32_t {
  None = 0,
  Glock = 1,
  AKM = 2,
  MP5K = 3,
  M870 = 4,
};
GF_ENUM_NAMES(Weapon, {"None", 0}, {"Glock", 1}, {"AKM", 2}, {"MP5K", 3}, {"M870", 4})

}  // namespace gf::game
