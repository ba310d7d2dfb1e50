#pragma once

#include "platform/core/Reflect.h"

namespace gf {

// How Rigidbody::addForce reads its vector.
//   Force          newtons, spread over the next physics step (divided by mass)
//   Acceleration   metres per second squared over the next step (mass ignored)
//   Impulse        newton-seconds, applied at once (divided by mass)
//   VelocityChange metres per second, applied at once (mass ignored)
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

GF_ENUM_NAMES(ForceMode, {"Force", 0}, {"Acceleration", 1}, {"Impulse", 2}, {"VelocityChange", 3})

}  // namespace gf
