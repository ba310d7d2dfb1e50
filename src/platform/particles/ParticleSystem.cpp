/*
 * Emits particles on a cycle clock and moves them by straight steps, each of which can be checked
 * with a ray. Starting and stopping only set flags and counters; the work happens in simulate,
 * which first ages, moves and removes the live particles and then advances the clock and emits.
 * Particles born in a step therefore stay at the origin with age 0 until the next one. Particles
 * owed by the rate build up as a fraction in emitDebt_, while bursts come at cycle starts.
 */
#include "platform/particles/ParticleSystem.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace gf {

namespace {
constexpr glm::vec3 kGravity{0, -9.81f, 0};
// A cycle shorter than this would wrap without end in one frame.
constexpr float kMinDuration = 0.01f;
}  // namespace

ParticleSystem::ParticleSystem() {
  // ParticleService drives this component through simulate, so it asks for no updates of its own.
  receivesUpdates_ = false;
}

// The state properties have getters only. The three ops call play, stop and clear with their
// default argument, so they reach child systems too.
void ParticleSystem::reflect(ClassBuilder<ParticleSystem>& c) {
  c.field("duration", &ParticleSystem::duration)
      .field("loop", &ParticleSystem::loop)
      .field("playOnAwake", &ParticleSystem::playOnAwake)
      .field("startLifetime", &ParticleSystem::startLifetime)
      .field("startSpeed", &ParticleSystem::startSpeed)
      .field("startSize", &ParticleSystem::startSize)
      .field("startColor", &ParticleSystem::startColor)
      .field("gravityModifier", &ParticleSystem::gravityModifier)
      .field("emissionRate", &ParticleSystem::emissionRate)
      .field("burstCount", &ParticleSystem::burstCount)
      .field("maxParticles", &ParticleSystem::maxParticles)
      .field("shapeAngle", &ParticleSystem::shapeAngle)
      .field("sendCollisionMessages", &ParticleSystem::sendCollisionMessages)
      .field("collisionMask", &ParticleSystem::collisionMask)
      .field("randomSeed", &ParticleSystem::randomSeed)
      .property("isStopped", [](ParticleSystem& p) { return Value{p.isStopped()}; })
      .property("isPlaying", [](ParticleSystem& p) { return Value{p.isPlaying()}; })
      .property("isEmitting", [](ParticleSystem& p) { return Value{p.isEmitting()}; })
      .property("particleCount", [](ParticleSystem& p) { return Value{p.particleCount()}; })
      .op("Play", &ParticleSystem::opPlay)
      .op("Stop", &ParticleSystem::opStop)
      .op("Clear", &ParticleSystem::opClear);
}

std::vector<ParticleSystem*> ParticleSystem::withChildren(bool include) const {
  // The cast lets the const isAlive share this helper with the commands that change state.
  if (!include) return {const_cast<ParticleSystem*>(this)};
  // Depth first from this object, inactive children included: they keep the
  // command for when they are shown.
  return gameObject().getComponentsInChildren<ParticleSystem>(true);
}

// A system that still emits keeps its clock and debt. One that has stopped starts a new cycle, and
// its older particles live on beside the new ones.
void ParticleSystem::play(bool withChildren_) {
  for (ParticleSystem* s : withChildren(withChildren_)) {
    if (s->emitting_) continue;  // already playing: carry on
    s->emitting_ = true;
    s->cycleTime_ = 0;
    s->emitDebt_ = 0;
    s->burstDue_ = true;
  }
}

void ParticleSystem::stop(bool withChildren_) {
  for (ParticleSystem* s : withChildren(withChildren_)) {
    s->emitting_ = false;
    // Without this, a play followed by a stop before the next step would leave a burst pending.
    s->burstDue_ = false;
  }
}

void ParticleSystem::clear(bool withChildren_) {
  for (ParticleSystem* s : withChildren(withChildren_)) s->particles_.clear();
}

bool ParticleSystem::isAlive(bool withChildren_) const {
  for (ParticleSystem* s : withChildren(withChildren_))
    if (!s->isStopped()) return true;
  return false;
}

void ParticleSystem::onEnable() {
  // Only this system starts, so a child's own playOnAwake still decides for the child.
  if (playOnAwake) play(false);
}

void ParticleSystem::onDisable() {
  emitting_ = false;
  burstDue_ = false;
  particles_.clear();
}

// Each call advances rng_. The emitter takes two draws per particle, angle first, so changing
// their number or order changes what a given seed replays.
float ParticleSystem::draw01() {
  return std::uniform_real_distribution<float>(0.f, 1.f)(rng_);
}

void ParticleSystem::emit(int count) {
  if (count <= 0) return;
  // Waiting for the first real emission lets a seed set after construction still count.
  if (!seeded_) {
    seeded_ = true;
    rng_.seed(randomSeed != 0 ? static_cast<uint32_t>(randomSeed) : fallbackSeed_);
  }
  const Transform& t = transform();
  const glm::vec3 origin = t.position();
  const glm::quat rot = t.rotation();
  // Uniform over the spherical cap of the cone.
  const float cosMax = std::cos(glm::radians(std::clamp(shapeAngle, 0.f, 180.f)));
  // Caps the live total: with maxParticles 1000 and 990 alive, a request for 25 adds 10. The rest
  // is dropped, not owed.
  count = std::min(count, std::max(0, maxParticles - particleCount()));
  for (int i = 0; i < count; ++i) {
    // Drawing the cosine evenly, not the angle, spreads directions evenly over the cap. At 25
    // degrees cosMax is about 0.906, so a draw of 0 gives the axis and draws near 1 give the rim.
    const float cosTheta = 1.f - draw01() * (1.f - cosMax);
    // Rounding can push the difference just below zero, where the root would be NaN.
    const float sinTheta = std::sqrt(std::max(0.f, 1.f - cosTheta * cosTheta));
    const float phi = draw01() * glm::two_pi<float>();
    const glm::vec3 dir = rot * glm::vec3(sinTheta * std::cos(phi), sinTheta * std::sin(phi), cosTheta);
    Particle p;
    p.position = origin;
    p.velocity = dir * startSpeed;
    p.size = startSize;
    p.color = startColor;
    p.lifetime = startLifetime;
    particles_.push_back(p);
  }
}

// At 10 per second, a step of 0.25 s owes 2.5: two are emitted and 0.5 stays. The next such step
// reaches 3 and emits three.
void ParticleSystem::emitOver(float seconds) {
  emitDebt_ += std::max(0.f, emissionRate) * seconds;
  // The slack keeps float sums of frame times (0.05 × 20 = 0.99999…) from
  // losing the last particle of a cycle.
  const int n = static_cast<int>(std::floor(emitDebt_ + 1e-3f));
  // May leave a tiny negative debt when the slack rounded up, so the early particle is paid back
  // later.
  emitDebt_ -= static_cast<float>(n);
  emit(n);
}

void ParticleSystem::simulate(float dt, const RaycastFn& raycast, std::vector<Hit>& hits) {
  if (!(dt > 0)) return;  // a time scale of 0 freezes the effect

  const glm::vec3 g = kGravity * gravityModifier;
  const bool collide = sendCollisionMessages && raycast;
  // Survivors are packed to the front in place and keep their order; keep never passes i.
  size_t keep = 0;
  for (size_t i = 0; i < particles_.size(); ++i) {
    Particle p = particles_[i];
    p.age += dt;
    // Expiry comes before the move, so a particle cannot hit anything in the step that ends its
    // life.
    if (p.age >= p.lifetime) continue;
    p.velocity += g * dt;
    const glm::vec3 to = p.position + p.velocity * dt;
    if (collide && to != p.position) {
      Hit h;
      if (raycast(p.position, to, collisionMask, h)) {
        hits.push_back(h);
        continue;  // the particle ends where it struck
      }
    }
    p.position = to;
    particles_[keep++] = p;
  }
  particles_.resize(keep);

  if (!emitting_) return;
  // The first burst waits for this step, so it leaves from where the object is now and not from
  // where play was called.
  if (burstDue_) {
    burstDue_ = false;
    emit(burstCount);
  }
  const float length = std::max(duration, kMinDuration);
  float left = dt;
  // Splits the step at cycle ends. With a 5 s loop at 4.9 s, a step of 0.3 s emits for 0.1 s,
  // wraps, fires the burst and emits for the remaining 0.2 s.
  while (left > 0 && emitting_) {
    const float span = std::min(left, length - cycleTime_);
    emitOver(span);
    cycleTime_ += span;
    left -= span;
    if (cycleTime_ < length) break;
    if (!loop) {
      emitting_ = false;  // the one cycle is over; live particles play out
      cycleTime_ = length;
      break;
    }
    cycleTime_ = 0;
    emit(burstCount);
  }
}

}  // namespace gf
