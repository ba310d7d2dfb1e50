/*
 * Counts the player's colliders inside the trigger and mirrors that count into inTunnel on
 * PlayerSitDown. Both trigger callbacks go through crouchOf(), which filters out everything but
 * the player.
 */
#include "game/player/EnterInTunnel.h"

#include "game/player/PlayerSitDown.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace gf::game {

void EnterInTunnel::reflect(gf::ClassBuilder<EnterInTunnel>& c) {
  c.field("playerSitDown", &EnterInTunnel::playerSitDown)
      .property("playerCollidersInside",
                [](EnterInTunnel& t) { return gf::Value{t.playerCollidersInside_}; });
}

PlayerSitDown* EnterInTunnel::crouchOf(gf::Collider& other) {
  const gf::Rigidbody* body = other.attachedRigidbody();
  // A collider with no rigidbody is judged by the tag of its own object.
  gf::GameObject& owner = body ? body->gameObject() : other.gameObject();
  if (!owner.compareTag("Player")) return nullptr;
  if (!playerSitDown) playerSitDown = owner.getComponent<PlayerSitDown>();
  if (!playerSitDown)
    reportOnce("the player '" + owner.path() + "' has no PlayerSitDown; the tunnel holds nothing");
  return playerSitDown.get();
}

void EnterInTunnel::onTriggerEnter(gf::Collider& other) {
  PlayerSitDown* crouch = crouchOf(other);
  if (!crouch) return;
  ++playerCollidersInside_;
  crouch->inTunnel = true;
}

void EnterInTunnel::onTriggerExit(gf::Collider& other) {
  PlayerSitDown* crouch = crouchOf(other);
  // An exit with no counted entry is ignored, which keeps the count from going negative. With two
  // colliders inside, the first exit leaves 1 and the hold stays; the second reaches 0 and
  // releases it.
  if (!crouch || playerCollidersInside_ == 0) return;
  if (--playerCollidersInside_ == 0) crouch->inTunnel = false;
}

}  // namespace gf::game
