/*
 * Flips a light and plays a click, either on a button press or through the reflected OnOffLight
 * operation. The light's own enabled flag is the state being toggled.
 */
#include "game/world/SpotLightOnOff.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/input/InputService.h"
#include "platform/render/Light.h"

namespace gf::game {

void SpotLightOnOff::reflect(gf::ClassBuilder<SpotLightOnOff>& c) {
  c.field("spotLight", &SpotLightOnOff::spotLight)
      .field("soundClick", &SpotLightOnOff::soundClick)
      .op("OnOffLight", &SpotLightOnOff::OnOffLight);
}

void SpotLightOnOff::OnOffLight() {
  if (gf::Light* light = spotLight.get())
    light->setEnabled(!light->enabled());
  else
    reportOnce("no spotLight to switch");
  // Separate from the light, so the click plays even with no light to switch.
  if (gf::AudioSource* click = soundClick.get())
    click->play();
  else
    reportOnce("no soundClick; the switch is silent");
}

void SpotLightOnOff::update() {
  auto* input = world().service<gf::InputService>();
  if (input && input->getButtonDown("SpotOn")) OnOffLight();
}

}  // namespace gf::game
