/*
 * Polls the player's behaviour each fixed step and switches the crosshair only when the wanted
 * state differs from Actived, the state last set here. Without a listener the step does nothing.
 */
#include "game/player/AimingShowHide.h"

#include "game/player/PlayerBehaviorListener.h"
#include "platform/core/GameObject.h"

namespace gf::game {

void AimingShowHide::reflect(gf::ClassBuilder<AimingShowHide>& c) {
  c.field("Aiming", &AimingShowHide::Aiming).property("Actived", [](AimingShowHide& a) {
    return gf::Value{a.Actived};
  });
}

// The listener is looked up once here, so it must already be on this object.
void AimingShowHide::start() {
  listener_ = getComponent<PlayerBehaviorListener>();
  if (!listener_) reportOnce("no PlayerBehaviorListener on the player; the crosshair never hides");
}

void AimingShowHide::fixedUpdate() {
  const PlayerBehaviorListener* listener = listener_.get();
  if (!listener) return;
  gf::GameObject* crosshair = Aiming.get();
  if (!crosshair) {
    reportOnce("Aiming (the crosshair) is not set; nothing to hide while aiming");
    return;
  }
  const PlayerBehavior b = listener->CurrentBehavior;
  // A dead player aims at nothing: the cross goes as well.
  const bool aiming = b == PlayerBehavior::Aiming || b == PlayerBehavior::AimingShot ||
                      b == PlayerBehavior::AimingWalk || !listener->alive();
  // Actived starts true, so the crosshair is expected to begin visible. While the state holds,
  // neither branch runs and setActive is not called again.
  if (Actived && aiming) {
    crosshair->setActive(false);
    Actived = false;
  } else if (!Actived && !aiming) {
    crosshair->setActive(true);
    Actived = true;
  }
}

}  // namespace gf::game
