#include "game/player/HoteKey.h"

#include "game/player/PlayerBehaviorListener.h"
#include "game/player/SniperZoom.h"
#include "game/profile/PlayerSettings.h"
#include "platform/character/FirstPersonController.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/input/InputService.h"

namespace gf::game {

void HoteKey::reflect(gf::ClassBuilder<HoteKey>& c) {
  c.field("sensitivity", &HoteKey::sensitivity).field("aimingSensitivity", &HoteKey::aimingSensitivity);
}

void HoteKey::start() {
  controller_ = getComponent<gf::FirstPersonController>();
  listener_ = getComponent<PlayerBehaviorListener>();
  scope_ = getComponentInChildren<SniperZoom>(true);
  if (!controller_) reportOnce("no FirstPersonController on the player; the look speed is left as it is");
}

bool HoteKey::aiming() const {
  const auto* input = world().service<gf::InputService>();
  if (input && input->getButton("Aiming")) return true;
  // The on-screen AIM toggle aims without holding the button.
  const PlayerBehaviorListener* listener = listener_.get();
  const PlayerBehavior b = listener ? listener->CurrentBehavior : PlayerBehavior::None;
  return b == PlayerBehavior::Aiming || b == PlayerBehavior::AimingShot || b == PlayerBehavior::AimingWalk;
}

void HoteKey::fixedUpdate() {
  const auto* input = world().service<gf::InputService>();
  if (input && input->getButtonDown("Reboot")) {
    gf::Log::info("Reboot: back to the home scene");
    world().loadScene(0);
    return;
  }
  gf::FirstPersonController* body = controller_.get();
  if (!body) return;
  // The settings' factor is read each step so a change made in the pause
  // panel is felt at once. Invert look is not applied here: it lives in the
  // input settings, which flip the look axis before it reaches the camera.
  const float factor = settings::lookSensitivity();
  const SniperZoom* scope = scope_.get();
  const float speed =
      (aiming() ? aimingSensitivity : sensitivity) * factor * (scope ? scope->lookScale() : 1.f);
  body->mouseLook.XSensitivity = speed;
  body->mouseLook.YSensitivity = speed;
}

}  // namespace gf::game
