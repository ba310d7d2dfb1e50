/*
 * Computes a small blood-red overlay pixel by pixel, with an opacity that grows with the distance
 * from the middle. The first call makes it and a function static keeps it, so callers share one
 * sprite and a change to it would show for all of them.
 */
#include "content/common/BloodVignette.h"

#include "platform/ui/Sprite.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace gf::content {

std::shared_ptr<gf::Sprite> bloodVignette() {
  static const std::shared_ptr<gf::Sprite> sprite = [] {
    auto s = gf::Sprite::make("BloodVignette");
    s->width = 160;
    s->height = 90;
    s->pixels.resize(static_cast<size_t>(s->width) * s->height * 4);
    for (int y = 0; y < s->height; ++y)
      for (int x = 0; x < s->width; ++x) {
        const float u = (x + 0.5f) / s->width * 2 - 1;
        const float v = (y + 0.5f) / s->height * 2 - 1;
        const float angle = std::atan2(v, u);
        // Tongues of blood: the rim's reach wavers with the angle.
        const float reach = 0.62f + 0.1f * std::sin(angle * 7) + 0.06f * std::sin(angle * 13 + 1.3f);
        const float r = std::sqrt(u * u * 0.85f + v * v);
        const float edge = std::clamp((r - reach) / (1.2f - reach), 0.f, 1.f);
        const float alpha = std::pow(edge, 1.3f);
        uint8_t* p = &s->pixels[(static_cast<size_t>(y) * s->width + x) * 4];
        // Fresh red where it thins, near black where it pools.
        p[0] = static_cast<uint8_t>(70 + 110 * (1 - edge));
        p[1] = 2;
        p[2] = 4;
        p[3] = static_cast<uint8_t>(alpha * 245);
      }
    return s;
  }();
  return sprite;
}

}  // namespace gf::content
