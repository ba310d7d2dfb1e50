#pragma once

#include "platform/core/Color.h"
#include "platform/core/Component.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <functional>
#include <random>
#include <vector>

namespace gf {

// One live particle, in world space. The renderer draws these.
struct Particle {
  glm::vec3 position{0};
  glm::vec3 velocity{0};
  float size = 1;
  Color color;
  float age = 0;       // seconds lived
  float lifetime = 1;  // seconds it lives in all
};

// An emitter of world-space particles from its object's position, in a cone
// round the object's forward axis. Simulated by the ParticleService on the
// scaled frame time.
//
// Lifecycle: play() starts a cycle of `duration` seconds (emission at
// `emissionRate` per second plus `burstCount` at the start of each cycle;
// looping systems start cycle after cycle); stop() ends emission while live
// particles live out; isStopped() is true once nothing is emitted and
// nothing lives. play, stop and clear act on the ParticleSystems of child
// objects too unless told otherwise.
//
// With `sendCollisionMessages`, a particle that meets a collider on its way
// (a ray cast along its step) dies there, and both sides are told: every
// component of the object hit gets onParticleCollision(system's object), and
// every component of the system's object gets onParticleCollision(object hit).
//
// Random draws come from the system's own generator (seeded from
// `randomSeed`, or from the service's running count when that is 0), never
// from the game's gf::Random stream, so effects do not shift game outcomes.
class ParticleSystem : public Component {
  GF_COMPONENT(ParticleSystem, Component)
 public:
  ParticleSystem();

  float duration = 5;  // seconds of one cycle
  bool loop = true;
  bool playOnAwake = true;
  float startLifetime = 5;
  float startSpeed = 5;
  float startSize = 1;
  Color startColor;
  float gravityModifier = 0;  // times the scene gravity (0, -9.81, 0)
  float emissionRate = 10;    // particles per second
  int burstCount = 0;         // particles at the start of each cycle
  int maxParticles = 1000;
  float shapeAngle = 25;  // half-angle of the emission cone, degrees
  bool sendCollisionMessages = false;
  int collisionMask = -1;
  int randomSeed = 0;

  static void reflect(ClassBuilder<ParticleSystem>& c);

  void play(bool withChildren = true);
  void stop(bool withChildren = true);
  void clear(bool withChildren = true);
  // Emission has ended and no particle lives.
  bool isStopped() const { return !emitting_ && particles_.empty(); }
  bool isPlaying() const { return !isStopped(); }
  bool isEmitting() const { return emitting_; }
  // This system, or with `withChildren` any system below it, still shows something.
  bool isAlive(bool withChildren = true) const;
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }
  // Seconds into the current cycle.
  float time() const { return cycleTime_; }

  // A particle that reached an object this step.
  struct Hit {
    Ref<GameObject> object;
    glm::vec3 point{0};
  };
  // Moves, ages and emits. `raycast` is null when there is no physics (then
  // nothing collides); otherwise it answers the first collider hit on a
  // segment and appends to `hits`. Called by the ParticleService.
  using RaycastFn = std::function<bool(const glm::vec3& from, const glm::vec3& to, int mask, Hit& out)>;
  void simulate(float dt, const RaycastFn& raycast, std::vector<Hit>& hits);
  // The seed used when `randomSeed` is 0; the service gives each system one
  // from a running count so that seeded runs replay the same effects. The
  // generator is seeded at the first emission, once.
  void setFallbackSeed(uint32_t seed) { fallbackSeed_ = seed; }

  // Enabling plays a `playOnAwake` system; disabling stops and clears it.
  void onEnable() override;
  void onDisable() override;

 private:
  std::vector<ParticleSystem*> withChildren(bool include) const;
  void emit(int count);
  void emitOver(float seconds);
  float draw01();

  std::vector<Particle> particles_;
  bool emitting_ = false;
  float cycleTime_ = 0;
  float emitDebt_ = 0;  // fractional particles owed by the rate
  bool burstDue_ = false;
  bool seeded_ = false;
  uint32_t fallbackSeed_ = 1;
  std::mt19937 rng_;

  void opPlay() { play(); }
  void opStop() { stop(); }
  void opClear() { clear(); }
};

}  // namespace gf
