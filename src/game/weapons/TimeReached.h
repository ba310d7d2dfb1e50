#pragma once

namespace gf::game {

// Steps of 0.02 s do not add up exactly in float (two hundred of them make
// 3.999997 s), so a fuse counted step by step would go off one step late. A
// duration counts as reached once what is left of it is under a hundredth of
// the step that counts it.
inline bool timeReached(float elapsed, float duration, float step) {
  return elapsed >= duration - step * 0.01f;
}

}  // namespace gf::game
