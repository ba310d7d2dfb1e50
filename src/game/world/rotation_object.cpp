/*
 * Turns the object about z in proportion to frame time; a negative spinSpeed reverses it and zero
 * holds it still.
 */
#include "game/world/rotation_object.h"

#include "platform/core/Transform.h"
#include "platform/core/World.h"

namespace gf::game {

void rotation_object::reflect(gf::ClassBuilder<rotation_object>& c) {
  c.field("spinSpeed", &rotation_object::spinSpeed);
}

void rotation_object::update() {
  transform().rotate({0, 0, world().time().deltaTime * static_cast<float>(spinSpeed)});
}

}  // namespace gf::game
