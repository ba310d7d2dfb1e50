#pragma once

#include <cstdint>
#include <random>

namespace gf {

// The one seedable generator every random draw goes through, so a seeded run
// replays exactly.
class Random {
 public:
  static void seed(uint64_t s);
  // Integer draw over [a, b): includes a, excludes b. Returns a when b <= a.
  static int range(int a, int b);
  // Float draw over [a, b], both ends included.
  static float range(float a, float b);
  // Uniform in [0, 1].
  static float value();
  static std::mt19937_64& engine();
  // The last seed given (or the built-in one): lets a system derive a stream
  // of its own that replays with the run without drawing from this one.
  static uint64_t seedValue();
};

}  // namespace gf
