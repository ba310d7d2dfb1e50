#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gf {
class Light;
}

namespace gf::game {

// Day and night on the virtual buttons "Day" and "Night" (held; day wins
// when both are): the sun goes on or off and turns, and the scene's ambient
// and reflected light follow. Without a `dirLight` of its own it takes the
// scene's first directional light when it starts.
class ChangeOfDayAndNight : public gf::Component {
  GF_COMPONENT(ChangeOfDayAndNight, gf::Component)
 public:
  gf::Ref<gf::Light> dirLight;

  void ChangeDayOrNight(bool day);

  void start() override;
  void fixedUpdate() override;

  static void reflect(gf::ClassBuilder<ChangeOfDayAndNight>& c);
};

}  // namespace gf::game
