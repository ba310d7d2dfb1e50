#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gf {
class FirstPersonController;
}

namespace gf::game {

class PlayerBehaviorListener;
class SniperZoom;

// On the player: "Reboot" goes back to the first scene (the home screen),
// and the look turns slower while aiming. The speeds are the player's look
// speed factor (the stored "LookSensitivity"; invert look flips the input
// axis itself) times
// `sensitivity`, or `aimingSensitivity` while aiming, and through a scope
// slower again by its magnification.
class HoteKey : public gf::Component {
  GF_COMPONENT(HoteKey, gf::Component)
 public:
  float sensitivity = 2.0f;
  float aimingSensitivity = 0.5f;

  void start() override;
  void fixedUpdate() override;

  static void reflect(gf::ClassBuilder<HoteKey>& c);

 private:
  bool aiming() const;

  gf::Ref<gf::FirstPersonController> controller_;
  gf::Ref<PlayerBehaviorListener> listener_;
  gf::Ref<SniperZoom> scope_;
};

}  // namespace gf::game
