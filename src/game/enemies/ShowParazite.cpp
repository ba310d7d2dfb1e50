/*
 * Lifts an object straight up at a fixed speed, one physics step at a time, while a flag is set
 * and its height is below that of a goal object.
 */
#include "game/enemies/ShowParazite.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"

namespace gf::game {

void ShowParazite::reflect(gf::ClassBuilder<ShowParazite>& c) {
  c.field("objParazite", &ShowParazite::objParazite)
      .field("EndPosition", &ShowParazite::EndPosition)
      .field("stepY", &ShowParazite::stepY)
      .field("show", &ShowParazite::show);
}

void ShowParazite::fixedUpdate() {
  if (!show) return;
  gf::GameObject* creature = objParazite.get();
  gf::GameObject* goal = EndPosition.get();
  if (!creature || !goal) {
    reportOnce(!creature ? "no objParazite to raise" : "no EndPosition to raise the creature to");
    return;
  }
  gf::Transform& t = creature->transform();
  glm::vec3 p = t.position();
  // Tested before the move, so the last step may end a little above the goal: by less than 0.06
  // units at speed 3 with steps of 0.02 s.
  if (p.y >= goal->transform().position().y) return;
  p.y += stepY * world().time().fixedDeltaTime;
  t.setPosition(p);
}

}  // namespace gf::game
