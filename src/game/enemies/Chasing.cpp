/*
 * Drives one zombie from pursuit through strikes to removal. update() keeps a fixed order: check
 * the parts, handle death, renew the path, push back from the target, then try a strike. Timed
 * work runs in routines that report back through flags: isInLateUpdate holds off path requests for
 * a distant zombie, and isAttacking blocks pursuit and further strikes until ResetAttacking()
 * clears it. Death turns updates off and leaves the removal to a routine.
 */
#include "game/enemies/Chasing.h"

#include "game/enemies/HealthManager.h"
#include "game/profile/ProfileKeys.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/prefs/PreferenceStore.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/vec2.hpp>

#include <algorithm>
#include <cmath>

namespace gf::game {
void Chasing::reflect(gf::ClassBuilder<Chasing>& c) {
  c.field("target", &Chasing::target)
      .field("damage", &Chasing::damage)
      .field("isAttacking", &Chasing::isAttacking)
      .field("shouldChase", &Chasing::shouldChase)
      .field("isInLateUpdate", &Chasing::isInLateUpdate)
      .field("shouldUpdate", &Chasing::shouldUpdate)
      .field("attackSound", &Chasing::attackSound)
      .field("deathSound", &Chasing::deathSound)
      .field("animator", &Chasing::animator)
      .field("healthManager", &Chasing::healthManager)
      .field("agent", &Chasing::agent)
      .field("audioSource", &Chasing::audioSource)
      .field("origSpeed", &Chasing::origSpeed)
      .field("nearDistance", &Chasing::nearDistance)
      .field("strikeReach", &Chasing::strikeReach)
      .field("keepDistance", &Chasing::keepDistance)
      .field("strikeAngle", &Chasing::strikeAngle)
      .field("strikeSeconds", &Chasing::strikeSeconds)
      .field("bodySeconds", &Chasing::bodySeconds)
      .property("distance", [](Chasing& z) { return gf::Value{z.GetActualDistanceFromTarget()}; })
      .op("CheckAttack", &Chasing::CheckAttack);
}

float Chasing::GetDistanceFrom(const glm::vec3& src, const glm::vec3& dist) {
  return glm::distance(src, dist);
}

float Chasing::GetActualDistanceFromTarget() const {
  const gf::GameObject* t = target.get();
  if (!t) return 0;
  return GetDistanceFrom(transform().position(), t->transform().position());
}

float Chasing::refreshInterval(float d) {
  if (d <= 40) return 2;
  if (d <= 60) return 3;
  if (d <= 80) return 4;
  return 5;
}

bool Chasing::soundOn() const {
  return gf::prefs().getInt(keys::kSound) == 1;
}

void Chasing::start() {
  // The blow follows the player's damage-reduction upgrade, whatever the
  // spawner wrote into the template.
  damage = gf::prefs().getFloat(keys::kDecreaseDamage);
  // These lookups replace whatever the fields held; target is not looked up and must be set from
  // outside.
  animator = getComponent<gf::Animator>();
  healthManager = getComponent<HealthManager>();
  agent = getComponent<gf::NavMeshAgent>();
  audioSource = getComponent<gf::AudioSource>();
}

// The zombie cannot chase without its agent and health; each missing part is
// named once.
bool Chasing::hasParts() {
  if (healthManager && agent && animator && audioSource && target) return true;
  if (!reportedMissing_) {
    std::string missing;
    auto add = [&](bool ok, const char* what) {
      if (ok) return;
      if (!missing.empty()) missing += ", ";
      missing += what;
    };
    add(bool(healthManager), "HealthManager");
    add(bool(agent), "NavMeshAgent");
    add(bool(animator), "Animator");
    add(bool(audioSource), "AudioSource");
    add(bool(target), "target");
    gf::Log::errorf("Chasing on '{}' is missing: {}", gameObject().path(), missing);
    reportedMissing_ = true;
  }
  // A missing animator, sound source or target is reported but does not stop the zombie; the code
  // that uses them checks for each.
  return healthManager && agent;
}

void Chasing::update() {
  if (!shouldUpdate) return;
  // Worked out before the death test but acted on after it, so a zombie without an agent can still
  // die.
  const bool complete = hasParts();
  if (healthManager && healthManager->IsDead()) {
    die();
    return;
  }
  if (!complete) return;
  if (!isAttacking && target) chase();
  keepOffTarget();
  if (animator) animator->setFloat("SpeedMultiplier", agent->speed);
  // No strike is tried while a path is still being worked out.
  if (target && !agent->pathPending()) CheckAttack();
}

void Chasing::chase() {
  const float d = GetActualDistanceFromTarget();
  if (d <= nearDistance) {
    // The handle goes with the routine: a near zombie comes here every
    // frame, and each stop looks through the world's routines.
    if (distUpdateCo) stopRoutine(distUpdateCo);
    // The stopped routine never reaches its own reset, so the flag is cleared here; otherwise the
    // zombie would not re-aim after falling out of range again.
    isInLateUpdate = false;
    agent->setDestination(target->transform().position());
  } else if (!isInLateUpdate) {
    // At 50 m this requests one path and then waits 3 s. chase() still runs on frames without a
    // strike, so coming near cuts the wait short.
    distUpdateCo = startRoutine(LateDistanceUpdate(refreshInterval(d)));
  }
}

gf::Routine Chasing::LateDistanceUpdate(float duration) {
  isInLateUpdate = true;
  if (agent && target) agent->setDestination(target->transform().position());
  co_await gf::WaitSeconds{duration};
  isInLateUpdate = false;
  distUpdateCo = {};
}

void Chasing::CheckAttack() {
  const gf::GameObject* t = target.get();
  // Refusing while a strike runs also keeps origSpeed from being overwritten with the 0 set below.
  if (!t || !agent || isAttacking) return;
  const glm::vec3 toTarget = t->transform().position() - transform().position();
  const float d = glm::length(toTarget);
  // Out of reach settles it for most of a crowd, before any angle is worked out.
  if (d > strikeReach) return;
  float angle = 0;
  // On the same spot there is no direction to work out, and the angle of 0 counts as facing the
  // target.
  if (d > 1e-6f) {
    const float cosine = glm::dot(glm::normalize(transform().forward()), toTarget / d);
    // Rounding can push the cosine just past 1, where acos gives NaN, and a NaN angle would slip
    // through the test below.
    angle = glm::degrees(std::acos(std::clamp(cosine, -1.0f, 1.0f)));
  }
  if (angle > strikeAngle) return;

  isAttacking = true;
  shouldChase = false;
  origSpeed = agent->speed;
  agent->speed = 0;
  if (soundOn() && audioSource && attackSound) audioSource->playOneShot(attackSound);
  if (animator) animator->setTrigger("Attack");
  // The blow lands as the strike begins, not when the swing reaches the player.
  if (HealthManager* victim = t->getComponent<HealthManager>()) victim->ApplyDamage(damage);
  startRoutine(ResetAttacking());
}

void Chasing::keepOffTarget() {
  const gf::GameObject* t = target.get();
  if (keepDistance <= 0 || !t || !agent) return;
  const glm::vec3 here = transform().position();
  const glm::vec3 there = t->transform().position();
  // Height is left out, so only ground distance counts. With keepDistance 1, a zombie offset by
  // (0.3, 0.4) is 0.5 away; its direction is (0.6, 0.8), which becomes the new offset.
  glm::vec3 away(here.x - there.x, 0, here.z - there.z);
  const float d = glm::length(away);
  if (d >= keepDistance) return;
  if (d > 1e-4f) {
    away /= d;
  } else {
    // With no direction between the two, it backs off against its own facing, or along -Z when it
    // faces straight up or down.
    const glm::vec3 f = transform().forward();
    away = glm::length(glm::vec2(f.x, f.z)) > 1e-4f ? -glm::normalize(glm::vec3(f.x, 0, f.z))
                                                    : glm::vec3(0, 0, -1);
  }
  // Along the navigation mesh, so it gives way without leaving the ground.
  agent->warp({there.x + away.x * keepDistance, here.y, there.z + away.z * keepDistance});
}

gf::Routine Chasing::ResetAttacking() {
  co_await gf::WaitSeconds{strikeSeconds};
  isAttacking = false;
  shouldChase = true;
  // A zombie that died mid-strike stays at speed 0.
  if (agent && healthManager && !healthManager->IsDead()) agent->speed = origSpeed;
}

void Chasing::die() {
  // Stops update() at its first line from now on, so the death sound and the removal are not
  // started again each frame.
  shouldUpdate = false;
  shouldChase = false;
  if (soundOn() && audioSource && deathSound) audioSource->playOneShot(deathSound);
  // Only the agent component goes now; the object itself stays until removeBody() destroys it.
  if (gf::NavMeshAgent* a = agent.get()) world().destroy(a);
  startRoutine(removeBody());
}

gf::Routine Chasing::removeBody() {
  co_await gf::WaitSeconds{bodySeconds};
  world().destroy(&gameObject());
}

}  // namespace gf::game
