/*
 * Checks the life cycle of particle systems: playing, stopping, clearing, emission counts, motion,
 * repeatable random draws, and the multiplier that scales and restarts a whole hierarchy. The
 * fixture owns a world with the particle service; tests create systems through system(), change
 * their public fields and advance time with run(). Systems start playing as soon as they are
 * created, so fields are set before the first step, and tests that need a silent start stop them
 * first.
 */
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/particles/ParticleService.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/particles/ParticleSystemMultiplier.h"

#include <gtest/gtest.h>

namespace gf {
namespace {

constexpr float kFrame = 0.05f;

class ParticlesTest : public ::testing::Test {
 protected:
  ParticlesTest() { world.addService<ParticleService>(); }

  // The returned reference points into a component held by the world, so it must not outlive the
  // object it was created on.
  ParticleSystem& system(const char* name, GameObject* parent = nullptr) {
    auto* s = world.createObject(name, parent).addComponent<ParticleSystem>();
    return *s;
  }
  void run(float seconds) {
    // Rounds to the nearest whole frame rather than truncating; 0.5 s gives 10 frames.
    const int frames = static_cast<int>(seconds / kFrame + 0.5f);
    for (int i = 0; i < frames; ++i) world.step(kFrame);
  }

  World world;
};

TEST_F(ParticlesTest, StopEndsEmissionAndParticlesLiveOut) {
  ParticleSystem& s = system("Smoke");
  s.startLifetime = 1;
  ASSERT_TRUE(s.isPlaying());  // plays on awake
  run(0.5f);
  EXPECT_GT(s.particleCount(), 0);
  s.stop();
  EXPECT_FALSE(s.isEmitting());
  // A system counts as stopped once it neither emits nor has living particles, so ending the
  // emission is not enough here.
  EXPECT_FALSE(s.isStopped());
  const int left = s.particleCount();
  run(0.5f);
  EXPECT_LE(s.particleCount(), left);
  // Together with the 0.5 s before, 1.1 s have passed since stop(), more than the lifetime of 1 s,
  // so even the youngest particle is gone.
  run(0.6f);
  EXPECT_EQ(s.particleCount(), 0);
  EXPECT_TRUE(s.isStopped());
  // The same state has to be readable by name through reflection, where it appears as a field.
  EXPECT_EQ(formatValue(s.type().findField("isStopped")->get(&s)), "true");
}

TEST_F(ParticlesTest, StopThenClearIsStoppedAtOnce) {
  ParticleSystem& s = system("Smoke");
  run(0.5f);
  s.stop();
  // With emission ended, removing the living particles meets the second condition for being
  // stopped, so no further step is needed.
  s.clear();
  EXPECT_TRUE(s.isStopped());
}

TEST_F(ParticlesTest, OneCycleEndsOnItsOwn) {
  ParticleSystem& s = system("Flash");
  s.loop = false;
  s.duration = 0.5f;
  s.startLifetime = 0.3f;
  // Emission ends at 0.5 s, so the last particle dies by 0.8 s: still alive or not at 0.6 s, but
  // surely gone at 0.9 s.
  run(0.6f);
  EXPECT_FALSE(s.isEmitting());
  run(0.3f);
  EXPECT_TRUE(s.isStopped());
}

// One row of the emission table: the emitter's settings, how long to run, and how many particles
// must have been emitted by then.
struct EmissionCase {
  float rate;
  int burst;
  bool loop;
  float duration;
  float seconds;
  int expected;
};
class Emission : public ParticlesTest, public ::testing::WithParamInterface<EmissionCase> {};

TEST_P(Emission, EmitsRatePlusBursts) {
  const EmissionCase& e = GetParam();
  ParticleSystem& s = system("Emitter");
  s.emissionRate = e.rate;
  s.burstCount = e.burst;
  s.loop = e.loop;
  s.duration = e.duration;
  // The lifetime outlasts every run in the table, so the number of living particles equals the
  // number emitted.
  s.startLifetime = 100;
  run(e.seconds);
  EXPECT_EQ(s.particleCount(), e.expected);
}

// In the third row bursts fall at 0, 0.5 and 1.0 s, giving 3 × 4 = 12. In the fourth the single
// cycle of 1 s yields 10 × 1 + 5 = 15, although the run goes on to 3 s.
INSTANTIATE_TEST_SUITE_P(Particles, Emission,
                         ::testing::Values(EmissionCase{10, 0, true, 5, 1.f, 10},     // rate only
                                           EmissionCase{0, 30, false, 1, 2.f, 30},    // one burst
                                           EmissionCase{0, 4, true, 0.5f, 1.2f, 12},  // a burst per cycle
                                           EmissionCase{10, 5, false, 1, 3.f, 15}));  // both, one cycle

TEST_F(ParticlesTest, ChildrenFollowTheParent) {
  ParticleSystem& parent = system("Explosion");
  ParticleSystem& child = system("Sparks", &parent.gameObject());
  ParticleSystem& grandchild = system("Embers", &child.gameObject());
  // All three began playing when created. Passing false limits each call to its own system, so
  // every one is silenced by itself and not through its parent, whose reach is what the test is
  // about.
  for (ParticleSystem* s : {&parent, &child, &grandchild})
    s->playOnAwake = false, s->stop(false), s->clear(false);

  parent.play();
  EXPECT_TRUE(child.isEmitting());
  EXPECT_TRUE(grandchild.isEmitting());
  run(0.2f);
  parent.stop();
  EXPECT_FALSE(child.isEmitting());
  EXPECT_FALSE(grandchild.isEmitting());
  parent.clear();
  EXPECT_TRUE(grandchild.isStopped());
  EXPECT_FALSE(parent.isAlive());

  // The child was stopped and cleared above, so it would emit now only if play(false) had reached
  // it.
  parent.play(false);
  EXPECT_TRUE(parent.isEmitting());
  EXPECT_FALSE(child.isEmitting());
}

TEST_F(ParticlesTest, PlayingAgainCarriesOn) {
  ParticleSystem& s = system("Fire");
  run(1.f);
  const float t = s.time();
  // Calling play() on a system that already plays must not rewind its clock.
  s.play();
  EXPECT_FLOAT_EQ(s.time(), t);
}

TEST_F(ParticlesTest, TimeScaleZeroFreezesParticles) {
  ParticleSystem& s = system("Fire");
  run(0.5f);
  const std::vector<Particle> before = s.particles();
  // The world is still stepped, but scaled time stands still; nothing may be emitted, aged or
  // moved, which is why positions are compared exactly.
  world.time().timeScale = 0;
  run(1.f);
  ASSERT_EQ(s.particles().size(), before.size());
  for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(s.particles()[i].position, before[i].position);
}

TEST_F(ParticlesTest, ParticlesStartAtTheEmitterAndFlyAlongItsForward) {
  ParticleSystem& s = system("Jet");
  // Without spread or random direction each particle flies straight along forward, so y and z must
  // stay at the emitter's values.
  s.shapeAngle = 0;
  s.startSpeed = 2;
  s.transform().setPosition({1, 2, 3});
  s.transform().setEulerAngles({0, 90, 0});  // forward is +X
  run(1.f);
  ASSERT_GT(s.particleCount(), 0);
  // New particles join at the end of the list, so the front one is the oldest. At speed 2 it can
  // get from x = 1 to about x = 3 in one second.
  const Particle& oldest = s.particles().front();
  EXPECT_NEAR(oldest.position.y, 2, 1e-4);
  EXPECT_NEAR(oldest.position.z, 3, 1e-3);
  EXPECT_GT(oldest.position.x, 1.5f);
  EXPECT_NEAR(oldest.velocity.x, 2, 1e-3);
}

TEST_F(ParticlesTest, GravityPullsParticlesDown) {
  ParticleSystem& s = system("Rain");
  s.startSpeed = 0;
  s.gravityModifier = 1;
  run(1.f);
  ASSERT_GT(s.particleCount(), 0);
  EXPECT_LT(s.particles().front().position.y, -1);
  // Starting from rest, the speed is gravity times age. Using the particle's own age avoids
  // depending on the moment it was emitted.
  EXPECT_NEAR(s.particles().front().velocity.y, -9.81f * s.particles().front().age, 1e-3);
}

TEST_F(ParticlesTest, SameSetUpReplaysExactly) {
  // The twin lives in a world of its own but has the same name and the same steps. No seed is set
  // on either, so the default draws must also repeat from one world to the next.
  World other;
  other.addService<ParticleService>();
  auto* twin = other.createObject("Smoke").addComponent<ParticleSystem>();
  ParticleSystem& s = system("Smoke");
  for (int i = 0; i < 20; ++i) {
    world.step(kFrame);
    other.step(kFrame);
  }
  ASSERT_EQ(s.particleCount(), twin->particleCount());
  // Positions are compared without tolerance, since a replay has to match bit for bit and not just
  // closely.
  for (int i = 0; i < s.particleCount(); ++i)
    EXPECT_EQ(s.particles()[i].position, twin->particles()[i].position);
}

TEST_F(ParticlesTest, AGivenSeedFixesTheDraws) {
  ParticleSystem& a = system("A");
  ParticleSystem& b = system("B");
  ParticleSystem& c = system("C");
  // Seeds are set before the first step, so they already govern the first particle, whose velocity
  // is compared below.
  a.randomSeed = b.randomSeed = 42;
  c.randomSeed = 43;
  run(0.5f);
  ASSERT_GT(a.particleCount(), 0);
  EXPECT_EQ(a.particles().front().velocity, b.particles().front().velocity);
  EXPECT_NE(a.particles().front().velocity, c.particles().front().velocity);
}

TEST_F(ParticlesTest, InactiveSystemsDoNothingAndDisablingClears) {
  ParticleSystem& s = system("Smoke");
  run(0.5f);
  s.gameObject().setActive(false);
  // Deactivation stops and clears at once, before another step runs.
  EXPECT_TRUE(s.isStopped());
  run(0.5f);
  EXPECT_EQ(s.particleCount(), 0);
  s.gameObject().setActive(true);  // plays on awake again
  EXPECT_TRUE(s.isEmitting());
}

TEST_F(ParticlesTest, MultiplierScalesAndRestartsEverySystemBelowIt) {
  ParticleSystem& blast = system("Blast");
  ParticleSystem& debris = system("Debris", &blast.gameObject());
  run(0.5f);
  // stop() leaves the particles alive, so the zero count and the renewed emission checked below
  // must both come from the multiplier.
  blast.stop();
  debris.stop();
  auto* m = blast.gameObject().addComponent<ParticleSystemMultiplier>();
  m->multiplier = 3;
  // Called on the parent's component only, yet it must reach Debris too. Size and speed are
  // multiplied by 3 (1 to 3, 5 to 15), while lifetime grows by the mean of the multiplier and 1.
  m->ExecPartSystem();
  for (ParticleSystem* s : {&blast, &debris}) {
    EXPECT_FLOAT_EQ(s->startSize, 3);
    EXPECT_FLOAT_EQ(s->startSpeed, 15);
    EXPECT_FLOAT_EQ(s->startLifetime, 10);  // 5 × (3 + 1) / 2
    EXPECT_EQ(s->particleCount(), 0);
    EXPECT_TRUE(s->isEmitting());
  }
}

// Stands in for a sound source. It registers play as a named operation, so the multiplier can
// start it through reflection without knowing its class.
class Beeper : public Component {
  GF_COMPONENT(Beeper, Component)
 public:
  int plays = 0;
  void play() { ++plays; }
  static void reflect(ClassBuilder<Beeper>& c) { c.op("play", &Beeper::play); }
};

TEST_F(ParticlesTest, MultiplierPlaysItsSound) {
  ParticleSystem& blast = system("Blast");
  auto* m = blast.gameObject().addComponent<ParticleSystemMultiplier>();
  auto* beeper = blast.gameObject().addComponent<Beeper>();
  m->soundExplosion = beeper;
  m->ExecPartSystem();
  EXPECT_EQ(beeper->plays, 1);
  // The multiplier is left at its default here; with 1, lifetime would be scaled by (1 + 1) / 2 =
  // 1 as well.
  EXPECT_FLOAT_EQ(blast.startSize, 1);  // multiplier 1 changes nothing
}

}  // namespace
}  // namespace gf
