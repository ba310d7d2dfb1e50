#pragma once
// Private to the renderer: how long a renderer's shadow has stayed the same,
// so the sun's shadow map can keep it in the layer it draws only when that
// layer changes.

#include <glm/mat4x4.hpp>

#include <cstdint>
#include <cstring>

namespace gf {

// Mixes a value into a running 64-bit key (splitmix64's finaliser).
inline uint64_t mixKey(uint64_t key, uint64_t value) {
  uint64_t z = key ^ (value + 0x9e3779b97f4a7c15ull + (key << 6) + (key >> 2));
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

inline uint64_t mixKey(uint64_t key, const glm::mat4& m) {
  static_assert(sizeof(glm::mat4) == 16 * sizeof(uint32_t));
  uint32_t bits[16];
  std::memcpy(bits, &m, sizeof bits);
  for (int i = 0; i < 16; i += 2) key = mixKey(key, uint64_t{bits[i]} << 32 | bits[i + 1]);
  return key;
}

struct ShadowStillness {
  // Sightings in a row with an unchanged key before a shadow counts as
  // still: a door that stops for a moment does not make the cached layer
  // draw again each time.
  static constexpr uint32_t kSightingsToHold = 30;

  uint64_t key = 0;  // of everything that shapes the shadow, at the last sighting
  uint32_t heldFor = 0;

  // One more sighting with the shadow shaped by `newKey`; true while it has
  // held still long enough.
  bool observe(uint64_t newKey) {
    if (newKey != key || heldFor == 0) {
      key = newKey;
      heldFor = 1;
      return false;
    }
    if (heldFor < kSightingsToHold) ++heldFor;
    return heldFor >= kSightingsToHold;
  }
};

}  // namespace gf
