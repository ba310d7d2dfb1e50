/*
 * Plays an optional sound through reflection, then multiplies the start values of the particle
 * systems on this object and below and restarts them. A sound that cannot play is logged and does
 * not hold up the particles.
 */
#include "platform/particles/ParticleSystemMultiplier.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/particles/ParticleSystem.h"

namespace gf {

ParticleSystemMultiplier::ParticleSystemMultiplier() {
  receivesUpdates_ = false;
}

void ParticleSystemMultiplier::reflect(ClassBuilder<ParticleSystemMultiplier>& c) {
  c.field("multiplier", &ParticleSystemMultiplier::multiplier)
      .field("soundExplosion", &ParticleSystemMultiplier::soundExplosion)
      .op("ExecPartSystem", &ParticleSystemMultiplier::ExecPartSystem);
}

void ParticleSystemMultiplier::ExecPartSystem() {
  if (Component* sound = soundExplosion.get()) {
    const OpInfo* play = sound->type().findOp("play");
    if (!play) play = sound->type().findOp("Play");
    Value result;
    std::string error;
    if (!play || play->arity != 0)
      Log::error("ParticleSystemMultiplier on '" + gameObject().path() + "': soundExplosion (" +
                 sound->type().name + ") has no play operation");
    else if (!play->invoke(sound, {}, result, error))
      Log::error("ParticleSystemMultiplier on '" + gameObject().path() + "': " + error);
  }
  // Lifetime changes half as much as size: a multiplier of 2 gives 1.5, and 0.5 gives 0.75.
  const float lifetimeFactor = (multiplier + 1.f) * 0.5f;
  for (ParticleSystem* s : gameObject().getComponentsInChildren<ParticleSystem>(true)) {
    s->startSize *= multiplier;
    s->startSpeed *= multiplier;
    s->startLifetime *= lifetimeFactor;
    // The list already holds the systems below, so passing false keeps each from being handled
    // again through its parents.
    s->clear(false);
    s->play(false);
  }
}

}  // namespace gf
