#include "game/player/DropCamera.h"

#include "game/common/WeaponAmmo.h"
#include "game/enemies/Health.h"
#include "game/enemies/HealthManager.h"
#include "game/player/PlayerBehaviorListener.h"
#include "game/player/PlayerLife.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace gf::game {

void DropCamera::reflect(gf::ClassBuilder<DropCamera>& c) {
  c.field("rbCamera", &DropCamera::rbCamera)
      .field("playerHealth", &DropCamera::playerHealth)
      .field("colliderCamera", &DropCamera::colliderCamera)
      .field("playerListener", &DropCamera::playerListener)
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
  if (!playerListener) playerListener = getComponentInParent<PlayerBehaviorListener>();
}

void DropCamera::update() {
  if (!playerHealth && !playerBody_) return;
  if (playerAlive(playerHealth.get(), playerBody_.get())) return;
  drop();
}

gf::Rigidbody* DropCamera::playerRigidbody() const {
  const gf::Component* anchor = playerHealth ? static_cast<const gf::Component*>(playerHealth.get())
                                             : static_cast<const gf::Component*>(playerBody_.get());
  return anchor ? anchor->getComponent<gf::Rigidbody>() : nullptr;
}

// The falling head would start inside the body's own capsule and shove the
// body along as it forces its way out: the body stops being solid and stays
// where it fell, at rest.
void DropCamera::layDownCorpse() {
  gf::Rigidbody* corpse = playerRigidbody();
  if (!corpse || corpse == rbCamera.get()) return;
  for (gf::Collider* c : corpse->gameObject().getComponentsInChildren<gf::Collider>())
    if (c->attachedRigidbody() == corpse && !c->isTrigger) c->setEnabled(false);
  corpse->useGravity = false;
  corpse->sleep();
}

void DropCamera::drop() {
  // The gun in hand is the one whose ammunition the arms use. Every frame:
  // a switch under way when the player died brings the next one up later.
  const PlayerBehaviorListener* listener = playerListener.get();
  if (const WeaponAmmo* inHand = listener ? listener->Ammo.get() : nullptr)
    inHand->gameObject().setActive(false);
  else if (!listener)
    reportOnce("no PlayerBehaviorListener above the camera; the gun stays in the air");
  if (gf::Collider* collider = colliderCamera.get()) collider->isTrigger = false;
  gf::Rigidbody* body = rbCamera.get();
  if (!body) return;
  body->isKinematic = false;
  body->useGravity = true;
  if (dropped_) return;
  dropped_ = true;
  layDownCorpse();
  const gf::Transform& view = transform();
  body->angularVelocity = view.forward() * tipSpin;
  body->velocity = -view.forward() * tipPush;
}

}  // namespace gf::game
