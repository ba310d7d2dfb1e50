/*
 * Feeds every draw from one process-wide generator, created on first use; seeding restarts its
 * sequence and remembers the seed.
 */
#include "platform/core/Random.h"

namespace gf {

namespace {
constexpr uint64_t kBuiltInSeed = 20261230;
uint64_t lastSeed = kBuiltInSeed;
}  // namespace

std::mt19937_64& Random::engine() {
  static std::mt19937_64 e{kBuiltInSeed};
  return e;
}

void Random::seed(uint64_t s) {
  lastSeed = s;
  engine().seed(s);
}

uint64_t Random::seedValue() {
  return lastSeed;
}

int Random::range(int a, int b) {
  // An empty range returns before drawing, so the sequence does not advance.
  if (b <= a) return a;
  std::uniform_int_distribution<int64_t> d(a, int64_t(b) - 1);
  return static_cast<int>(d(engine()));
}

float Random::value() {
  // Divide by the largest draw so that both 0 and 1 are reachable.
  return static_cast<float>(static_cast<double>(engine()() >> 11) /
                            static_cast<double>((uint64_t(1) << 53) - 1));
}

float Random::range(float a, float b) {
  float v = a + (b - a) * value();
  // Rounding can carry v just past an end, hence the clamp.
  if (b >= a) return v < a ? a : (v > b ? b : v);
  return v;
}

}  // namespace gf
