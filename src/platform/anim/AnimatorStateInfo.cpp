/*
 * Maps the play position to a pose position: 2.25 gives 0.25 when looping and 1 otherwise.
 */
#include "platform/anim/AnimatorStateInfo.h"

#include <algorithm>
#include <cmath>

namespace gf {

float AnimatorStateInfo::phase() const {
  if (loop) return normalizedTime - std::floor(normalizedTime);
  return std::clamp(normalizedTime, 0.f, 1.f);
}

}  // namespace gf
