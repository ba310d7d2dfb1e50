/*
 * Puts the scene's lighting and fog back to the values of a newly made RenderSettings, leaving the
 * player's quality untouched.
 */
#include "platform/render/RenderSettings.h"

namespace gf {

void RenderSettings::resetToDefaults() {
  const RenderSettings defaults(world());
  ambientIntensity = defaults.ambientIntensity;
  reflectionIntensity = defaults.reflectionIntensity;
  ambientSkyColor = defaults.ambientSkyColor;
  ambientGroundColor = defaults.ambientGroundColor;
  fog = defaults.fog;
  fogColor = defaults.fogColor;
  fogDensity = defaults.fogDensity;
}

}  // namespace gf
