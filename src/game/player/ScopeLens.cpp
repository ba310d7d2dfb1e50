/*
 * Paints the scope picture in code, pixel by pixel, into a square RGBA sprite. The sprite builder
 * turns each pixel into an offset from the centre, and lensPixel layers shade, reticle and dot
 * there with over(), taking soft edges from smooth() and line(). The finished sprite is kept, so
 * later calls share it.
 */
#include "game/player/ScopeLens.h"

#include "platform/ui/Sprite.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace gf::game {
namespace {

constexpr int kSide = 1024;

// Cubic ramp from 0 to 1 between the edges, flat at both ends; the edges must differ, or it
// divides by zero.
float smooth(float edge0, float edge1, float x) {
  const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.f, 1.f);
  return t * t * (3 - 2 * t);
}

struct Rgba {
  float r, g, b, a;
};

// Paints `top` over `under` (straight alpha).
Rgba over(const Rgba& top, const Rgba& under) {
  const float a = top.a + under.a * (1 - top.a);
  // Nothing visible in either layer; the division by `a` below needs this exit.
  if (a <= 0) return {0, 0, 0, 0};
  auto mix = [&](float t, float u) { return (t * top.a + u * under.a * (1 - top.a)) / a; };
  return {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b), a};
}

// Coverage of a line of half-width `half` at distance `d` (one pixel of soft edge).
float line(float d, float half) {
  // With half 0.9 the line is solid up to 0.4 pixels from its middle and gone at 1.4.
  return 1 - smooth(half - 0.5f, half + 0.5f, d);
}

Rgba lensPixel(float x, float y, float radius) {
  const float r = std::hypot(x, y);
  // The tube's inside: black past the rim, a soft shadow creeping in.
  const float rimShade = 0.55f * smooth(radius * 0.78f, radius * 0.99f, r);
  Rgba px{0, 0, 0, std::max(rimShade, smooth(radius - 1.5f, radius + 1.5f, r))};
  // Keeps the posts, which have no outer end of their own, off the black surround.
  if (r >= radius + 2) return {0, 0, 0, 1};

  const float ax = std::abs(x), ay = std::abs(y);
  const float postFrom = radius * 0.42f;
  float ink = 0;
  // Fine cross-hairs through the middle, thick posts from the rim inwards.
  ink = std::max(ink, line(ax, 0.9f) * (ay < postFrom ? 1.f : 0.f));
  ink = std::max(ink, line(ay, 0.9f) * (ax < postFrom ? 1.f : 0.f));
  ink = std::max(ink, line(ax, 4.5f) * smooth(postFrom - 1, postFrom + 1, ay));
  ink = std::max(ink, line(ay, 4.5f) * smooth(postFrom - 1, postFrom + 1, ax));
  // Range dots along the fine hairs.
  const float spacing = radius * 0.085f;
  // At radius 204.8 the spacing is about 17.4 and the limit 77.3, so k runs from 1 to 4; ax and ay
  // mirror the dots to both sides.
  for (int k = 1; k * spacing < postFrom - spacing * 0.5f; ++k) {
    const float at = k * spacing;
    ink = std::max(ink, line(std::hypot(ax - at, y), 2.2f));
    ink = std::max(ink, line(std::hypot(x, ay - at), 2.2f));
  }
  px = over({0.02f, 0.02f, 0.02f, ink * 0.95f}, px);
  // The aiming point.
  const float dot = line(r, 2.6f);
  px = over({0.95f, 0.12f, 0.08f, dot}, px);
  return px;
}

}  // namespace

std::shared_ptr<gf::Sprite> scopeLensSprite() {
  static const std::shared_ptr<gf::Sprite> sprite = [] {
    auto s = gf::Sprite::make("ScopeLens", {1, 1, 1, 1});
    s->width = s->height = kSide;
    s->pixels.resize(static_cast<size_t>(kSide) * kSide * 4);
    const float radius = kSide * kScopeLensFraction * 0.5f;
    const float centre = kSide * 0.5f;
    for (int row = 0; row < kSide; ++row) {
      for (int col = 0; col < kSide; ++col) {
        // Samples pixel centres with y upwards: column 0 gives x = -511.5 and row 0 gives y =
        // 511.5.
        const Rgba px = lensPixel(col + 0.5f - centre, centre - (row + 0.5f), radius);
        std::uint8_t* out = &s->pixels[(static_cast<size_t>(row) * kSide + col) * 4];
        out[0] = static_cast<std::uint8_t>(std::lround(std::clamp(px.r, 0.f, 1.f) * 255));
        out[1] = static_cast<std::uint8_t>(std::lround(std::clamp(px.g, 0.f, 1.f) * 255));
        out[2] = static_cast<std::uint8_t>(std::lround(std::clamp(px.b, 0.f, 1.f) * 255));
        out[3] = static_cast<std::uint8_t>(std::lround(std::clamp(px.a, 0.f, 1.f) * 255));
      }
    }
    return s;
  }();
  return sprite;
}

}  // namespace gf::game
