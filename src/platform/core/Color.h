/*
 * A plain RGBA value that defaults to opaque white and compares its channels exactly.
 */
#pragma once

namespace gf {

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  friend constexpr bool operator==(const Color&, const Color&) = default;
};

}  // namespace gf
