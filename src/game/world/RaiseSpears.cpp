/*
 * Reacts to the player's first contact by waking a creature, then lifts the spears a little on
 * each physics step. raiseSpears links the two: onTriggerEnter sets it, and fixedUpdate does
 * nothing until then.
 */
#include "game/world/RaiseSpears.h"

#include "game/enemies/ShowParazite.h"
#include "game/world/PlayerTouch.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"

namespace gf::game {

void RaiseSpears::reflect(gf::ClassBuilder<RaiseSpears>& c) {
  c.field("raiseSpears", &RaiseSpears::raiseSpears)
      .field("positionY", &RaiseSpears::positionY)
      .field("step", &RaiseSpears::step)
      .field("parazite", &RaiseSpears::parazite)
      .field("objSpears", &RaiseSpears::objSpears);
}

void RaiseSpears::onTriggerEnter(gf::Collider& other) {
  if (raiseSpears || !playerEntering(other)) return;
  // Set before the creature is looked up, so the spears rise without one and later contacts are
  // ignored.
  raiseSpears = true;
  ShowParazite* creature = parazite.get();
  if (!creature) {
    reportOnce("no parazite to release; the spears rise alone");
    return;
  }
  creature->show = true;
  creature->gameObject().setActive(true);
}

void RaiseSpears::fixedUpdate() {
  if (!raiseSpears) return;
  gf::Transform* spears = objSpears.get();
  if (!spears) {
    reportOnce("no objSpears to raise");
    return;
  }
  // The trap's own space, so a trap placed on a hill rises as far as on flat ground.
  if (spears->localPosition.y >= positionY) return;
  // With step at 0.1, a physics step of 0.02 s adds 0.002.
  spears->localPosition += glm::vec3(0, step * world().time().fixedDeltaTime, 0);
}

}  // namespace gf::game
