#pragma once

#include <cmath>

namespace gf::game {

// A state's play position in cycles, split into the cycle it is in and how
// far into that cycle it is.
inline int cycleNumber(float normalizedTime) {
  return static_cast<int>(std::trunc(normalizedTime));
}
inline float cyclePhase(float normalizedTime) {
  return normalizedTime - std::trunc(normalizedTime);
}

}  // namespace gf::game
