/*
 * Registers the light's fields with the class builder by name; `lightType` goes by the name
 * "type".
 */
#include "platform/render/Light.h"

namespace gf {

void Light::reflect(ClassBuilder<Light>& c) {
  c.field("type", &Light::lightType)
      .field("color", &Light::color)
      .field("intensity", &Light::intensity)
      .field("range", &Light::range)
      .field("spotAngle", &Light::spotAngle)
      .field("shadows", &Light::shadows);
}

}  // namespace gf
