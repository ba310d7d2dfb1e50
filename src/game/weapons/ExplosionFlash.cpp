/*
 * Counts fixed steps from the start of an explosion effect and disables the light on its object
 * once timeLife is reached.
 */
#include "game/weapons/ExplosionFlash.h"

#include "game/weapons/TimeReached.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/render/Light.h"

namespace gf::game {

void ExplosionFlash::reflect(gf::ClassBuilder<ExplosionFlash>& c) {
  c.field("timer", &ExplosionFlash::timer).field("timeLife", &ExplosionFlash::timeLife);
}

void ExplosionFlash::start() {
  // Drops any value set through the reflected field, so the flash gets its full time.
  timer = 0;
  light_ = getComponent<gf::Light>();
  if (!light_) gf::Log::errorf("ExplosionFlash on '{}' has no Light to switch off", gameObject().path());
}

void ExplosionFlash::fixedUpdate() {
  const float step = world().time().fixedDeltaTime;
  timer += step;
  if (!timeReached(timer, timeLife, step)) return;
  // A missing light was already logged in start.
  if (gf::Light* light = light_.get()) light->setEnabled(false);
}

}  // namespace gf::game
