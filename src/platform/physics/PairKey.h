#pragma once

// Private to the physics library: unordered pairs of colliders named by their
// handles, so that event bookkeeping never holds a pointer.

#include "platform/core/Object.h"

#include <compare>
#include <cstdint>
#include <utility>

namespace gf::physics {

inline uint64_t handleKey(Handle h) {
  return (uint64_t(h.index) << 32) | h.generation;
}
inline Handle keyHandle(uint64_t k) {
  return Handle{static_cast<uint32_t>(k >> 32), static_cast<uint32_t>(k & 0xffffffffu)};
}

// `a` < `b` always, so one pair has one key whichever side found it.
struct PairKey {
  uint64_t a = 0;
  uint64_t b = 0;
  static PairKey of(Handle x, Handle y) {
    uint64_t p = handleKey(x), q = handleKey(y);
    if (q < p) std::swap(p, q);
    return {p, q};
  }
  bool involves(uint64_t k) const { return a == k || b == k; }
  auto operator<=>(const PairKey&) const = default;
};

}  // namespace gf::physics
