#pragma once

#include <string>

namespace gf {

// What a rule sees of a playing state on one layer. Empty names and zero
// times mean "no state" (no controller, or no blend in progress).
struct AnimatorStateInfo {
  std::string fullName;   // "BaseLayer.Idle"
  std::string shortName;  // "Idle"
  // Play position in loops: 0 at entry, 1.0 per completed loop, and it keeps
  // growing past 1 whether the state loops or holds its last frame.
  float normalizedTime = 0;
  float length = 0;  // seconds of one loop at speed 1
  float speed = 0;   // effective speed this frame (state × parameter × animator)
  bool loop = false;

  bool valid() const { return !fullName.empty(); }
  // Full or short name.
  bool isName(const std::string& name) const { return valid() && (name == fullName || name == shortName); }
  // Where a pose is taken from, 0..1: the fraction of the current loop, or
  // the end once a non-looping state has finished.
  float phase() const;
};

}  // namespace gf
