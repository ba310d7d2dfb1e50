#pragma once

#include <cmath>

namespace gf {

// The same angle in degrees, from -180 (inclusive) to 180: the shortest turn
// from one heading to another is the wrap of their difference.
inline float signedAngle180(float degrees) {
  degrees = std::fmod(degrees + 180.f, 360.f);
  if (degrees < 0) degrees += 360.f;
  return degrees - 180.f;
}

}  // namespace gf
