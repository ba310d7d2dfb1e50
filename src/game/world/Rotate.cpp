#include "game/world/Rotate.h"

#include "platform/core/Transform.h"
#include "platform/core/World.h"

#include <cmath>

namespace gf::game {

void Rotate::reflect(gf::ClassBuilder<Rotate>& c) {
  c.field("angle", &Rotate::angle).field("speed", &Rotate::speed);
}

void Rotate::start() {
  angle = transform().eulerAngles();
}

void Rotate::update() {
  // Kept within a turn so a sign left spinning for hours keeps its precision.
  angle.y = std::fmod(angle.y + speed * world().time().deltaTime, 360.f);
  transform().setEulerAngles(angle);
}

}  // namespace gf::game
