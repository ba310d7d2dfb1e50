#include "game/world/ChangeOfDayAndNight.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/input/InputService.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"

namespace gf::game {
namespace {

struct TimeOfDay {
  bool sunOn;
  glm::vec3 orientation;  // Euler degrees
  float ambient;
  float reflection;
};

constexpr TimeOfDay kDay{true, {154, 2.33f, 0}, 1, 1};
constexpr TimeOfDay kNight{false, {270, 0, 0}, 0, 0};

}  // namespace

void ChangeOfDayAndNight::reflect(gf::ClassBuilder<ChangeOfDayAndNight>& c) {
  c.field("dirLight", &ChangeOfDayAndNight::dirLight)
      .op("ChangeDayOrNight", &ChangeOfDayAndNight::ChangeDayOrNight);
}

void ChangeOfDayAndNight::start() {
  if (dirLight) return;
  // Placed apart from the level's sun (a prop cannot name an object of the
  // scene), it takes the scene's own.
  for (gf::Light* light : world().findObjectsOfType<gf::Light>())
    if (light->lightType == gf::LightType::Directional) {
      dirLight = light;
      return;
    }
}

void ChangeOfDayAndNight::ChangeDayOrNight(bool day) {
  const TimeOfDay& when = day ? kDay : kNight;
  if (gf::Light* sun = dirLight.get()) {
    sun->setEnabled(when.sunOn);
    // The sun turns with the time of day; it is this object when the
    // controller sits on the sun, as it normally does.
    sun->transform().setEulerAngles(when.orientation);
  } else {
    reportOnce("no dirLight (the sun) to switch");
  }
  if (auto* lighting = world().service<gf::RenderSettings>()) {
    lighting->ambientIntensity = when.ambient;
    lighting->reflectionIntensity = when.reflection;
  } else {
    reportOnce("no scene lighting settings; the ambient light stays");
  }
}

void ChangeOfDayAndNight::fixedUpdate() {
  auto* input = world().service<gf::InputService>();
  if (!input) return;
  if (input->getButton("Day"))
    ChangeDayOrNight(true);
  else if (input->getButton("Night"))
    ChangeDayOrNight(false);
}

}  // namespace gf::game
