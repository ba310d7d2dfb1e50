#include "game/player/DropCamera.h"

#include "game/enemies/Health.h"
#include "game/enemies/HealthManager.h"
#include "game/player/PlayerLife.h"
#include "game/weapons/ChangingGun.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace gf::game {

void DropCamera::reflect(gf::ClassBuilder<DropCamera>& c) {
  c.field("rbCamera", &DropCamera::rbCamera)
      .field("playerHealth", &DropCamera::playerHealth)
      .field("colliderCamera", &DropCamera::colliderCamera)
      .field("playerCurrentGun", &DropCamera::playerCurrentGun)
      .field("tipSpin", &DropCamera::tipSpin)
      .field("tipPush", &DropCamera::tipPush)
      .property("dropped", [](DropCamera& d) { return gf::Value{d.dropped_}; });
}

void DropCamera::start() {
  if (!playerHealth) reportOnce("playerHealth is not set; only the HealthManager above can drop the camera");
  gf::GameObject* player = playerHealth ? &playerHealth->gameObject() : nullptr;
  playerBody_ = player ? player->getComponent<HealthManager>() : getComponentInParent<HealthManager>();
  if (!playerHealth && !playerBody_) reportOnce("no health of the player found; the camera never drops");
  if (!rbCamera) reportOnce("rbCamera is not set; the camera cannot fall");
  if (!colliderCamera) reportOnce("colliderCamera is not set; the fallen camera sinks through the ground");
}

void DropCamera::update() {
  if (!playerHealth && !playerBody_) return;
  if (playerAlive(playerHealth.get(), playerBody_.get())) return;
  drop();
}

void DropCamera::drop() {
  // The switcher may bring a gun up after the first frame; it goes too.
  if (ChangingGun* guns = playerCurrentGun.get()) {
    if (gf::GameObject* inHand = guns->CurrentAnimator.gameObjForAnimator.get()) inHand->setActive(false);
  } else {
    reportOnce("playerCurrentGun is not set; the gun stays in the air");
  }
  if (gf::Collider* collider = colliderCamera.get()) collider->isTrigger = false;
  gf::Rigidbody* body = rbCamera.get();
  if (!body) return;
  body->isKinematic = false;
  body->useGravity = true;
  if (dropped_) return;
  dropped_ = true;
  const gf::Transform& view = transform();
  body->angularVelocity = view.forward() * tipSpin;
  body->velocity = -view.forward() * tipPush;
}

}  // namespace gf::game
