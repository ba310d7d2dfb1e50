#pragma once

#include "platform/core/Color.h"
#include "platform/core/Service.h"

#include <algorithm>
#include <bit>

namespace gf {

// Scene-wide lighting and fog, with the defaults a scene starts from.
struct SceneLighting {
  float ambientIntensity = 1;
  // Strength of the sky's specular tint on surfaces.
  float reflectionIntensity = 1;
  Color ambientSkyColor{0.42f, 0.45f, 0.60f, 1};
  Color ambientGroundColor{0.20f, 0.17f, 0.16f, 1};
  bool fog = true;
  Color fogColor{0.16f, 0.17f, 0.24f, 1};
  float fogDensity = 0.018f;  // exponential-squared
};

// How much the renderer spends on the 3D scene: the size of the sun's
// shadow map and the share of the screen's pixels the scene is drawn at
// before it is stretched (sharply, pixel for pixel) to the screen. The
// interface is always drawn at the screen's full size.
struct RenderQuality {
  static constexpr int kLargestShadowMap = 8192;
  static constexpr float kSmallestScale = 0.25f;

  int shadowMapSize = 1024;  // texels a side; 0 draws no shadows
  float renderScale = 1;     // kSmallestScale..1

  // The same within what the renderer can do: shadow sizes a power of two
  // from 64 (or 0), scales within their range.
  RenderQuality clamped() const;
};

// The lighting in use. Scenes set it while they are built (a night scene
// lowers the ambient and reflection intensities); it returns to the defaults
// whenever a scene is unloaded so one scene's mood never leaks into the
// next. Pure data: present in headless runs too.
class RenderSettings : public Service, public SceneLighting {
 public:
  explicit RenderSettings(World& world) : Service(world) {}

  // A setting of the player's, not of a scene: kept across scene loads.
  RenderQuality quality;

  void resetToDefaults() { static_cast<SceneLighting&>(*this) = SceneLighting{}; }
  void onSceneUnloading() override { resetToDefaults(); }
};

inline RenderQuality RenderQuality::clamped() const {
  RenderQuality q = *this;
  if (q.shadowMapSize <= 0)
    q.shadowMapSize = 0;
  else
    q.shadowMapSize = static_cast<int>(
        std::bit_floor(static_cast<unsigned>(std::clamp(q.shadowMapSize, 64, kLargestShadowMap))));
  // Not a number fails every comparison: take it as full size.
  q.renderScale = q.renderScale >= kSmallestScale  ? std::min(q.renderScale, 1.f)
                  : q.renderScale < kSmallestScale ? kSmallestScale
                                                   : 1.f;
  return q;
}

}  // namespace gf
