/*
 * Turns the player's contacts into animator triggers, with both handlers going through
 * playerEntering and fire.
 */
#include "game/world/OpenDoor.h"

#include "game/world/PlayerTouch.h"
#include "platform/anim/Animator.h"

namespace gf::game {

void OpenDoor::reflect(gf::ClassBuilder<OpenDoor>& c) {
  c.field("animDoor", &OpenDoor::animDoor);
}

void OpenDoor::fire(const char* trigger) {
  if (gf::Animator* door = animDoor.get())
    door->setTrigger(trigger);
  else
    reportOnce("no animDoor (the door's animator); the door does not move");
}

void OpenDoor::onTriggerEnter(gf::Collider& other) {
  if (playerEntering(other)) fire("Open");
}

void OpenDoor::onTriggerExit(gf::Collider& other) {
  // playerEntering only tests whose collider this is, so it serves for leaving too.
  if (playerEntering(other)) fire("Close");
}

}  // namespace gf::game
