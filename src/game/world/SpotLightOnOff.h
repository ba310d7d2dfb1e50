#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gf {
class AudioSource;
class Light;
}  // namespace gf

namespace gf::game {

// A spotlight the player switches on and off with the virtual button
// "SpotOn", with a click of the switch.
class SpotLightOnOff : public gf::Component {
  GF_COMPONENT(SpotLightOnOff, gf::Component)
 public:
  gf::Ref<gf::Light> spotLight;
  gf::Ref<gf::AudioSource> soundClick;

  void OnOffLight();

  void update() override;

  static void reflect(gf::ClassBuilder<SpotLightOnOff>& c);
};

}  // namespace gf::game
