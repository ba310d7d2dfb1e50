#pragma once

#include "platform/core/Color.h"
#include "platform/core/Component.h"

namespace gf {

enum class LightType { Directional, Point, Spot };
GF_ENUM_NAMES(LightType, {"Directional", 0}, {"Point", 1}, {"Spot", 2})

// A light source. Directional lights shine along the transform's forward;
// spot lights too, within `spotAngle` (full cone, degrees). Point and spot
// light fades to nothing at `range`. Only the first enabled directional light
// with `shadows` casts a shadow map. `enabled` is the component's own flag.
class Light : public Component {
  GF_COMPONENT(Light, Component)
 public:
  Light() { receivesUpdates_ = false; }

  LightType lightType = LightType::Point;
  Color color{1, 1, 1, 1};
  float intensity = 1;
  float range = 10;
  float spotAngle = 30;
  bool shadows = false;

  static void reflect(ClassBuilder<Light>& c);
};

}  // namespace gf
