#pragma once

#include "platform/core/Color.h"
#include "platform/core/Service.h"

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

// The lighting in use. Scenes set it while they are built (a night scene
// lowers the ambient and reflection intensities); it returns to the defaults
// whenever a scene is unloaded so one scene's mood never leaks into the
// next. Pure data: present in headless runs too.
class RenderSettings : public Service, public SceneLighting {
 public:
  explicit RenderSettings(World& world) : Service(world) {}

  void resetToDefaults() { static_cast<SceneLighting&>(*this) = SceneLighting{}; }
  void onSceneUnloading() override { resetToDefaults(); }
};

}  // namespace gf
