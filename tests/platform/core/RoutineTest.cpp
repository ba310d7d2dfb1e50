/*
 * Checks routines that belong to a component: waits in game and real time, ending by handle,
 * destruction or deactivation, and delayed calls. The fixture steps a World by hand in frames of
 * 1/60 s, and the host's public stage shows how far a routine has got.
 */
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

#include <gtest/gtest.h>

namespace {

constexpr float kFrame = 1.f / 60.f;

class Host : public gf::Component {
  GF_COMPONENT(Host, gf::Component)
 public:
  int stage = 0;
  double finishedAt = -1;

  gf::Routine waitGame(float s) {
    stage = 1;
    co_await gf::WaitSeconds{s};
    stage = 2;
    finishedAt = gameTimeNow();
  }
  gf::Routine waitReal(float s) {
    stage = 1;
    co_await gf::WaitRealSeconds{s};
    stage = 2;
  }
  // Has no end of its own, so only a stop from outside ends it; stage counts how often it ran.
  gf::Routine everyFrame() {
    for (;;) {
      ++stage;
      co_await gf::NextFrame{};
    }
  }

 private:
  double gameTimeNow() const { return world().time().time; }
};

class Routines : public ::testing::Test {
 protected:
  Host& host() {
    auto& g = world.createObject("Host");
    return *g.addComponent<Host>();
  }
  void run(int frames) {
    for (int i = 0; i < frames; ++i) world.step(kFrame);
  }
  gf::World world;
};

TEST_F(Routines, GameTimeWaitsEndOnTimeAndStandStillAtTimeScaleZero) {
  Host& h = host();
  h.startRoutine(h.waitGame(1.f));
  EXPECT_EQ(h.stage, 1) << "runs up to its first wait at once";
  // 30 frames are half of the 1 s wait and the 300 at scale 0 add nothing. 29 more make 59/60 s,
  // just short; the next two pass 1 s with a frame to spare for rounding.
  run(30);
  world.time().timeScale = 0;
  run(300);
  EXPECT_EQ(h.stage, 1) << "frozen while the time scale is 0";
  world.time().timeScale = 1;
  run(29);
  EXPECT_EQ(h.stage, 1);
  run(2);
  EXPECT_EQ(h.stage, 2);
  EXPECT_NEAR(h.finishedAt, 1.0, kFrame + 1e-6);
}

TEST_F(Routines, RealTimeWaitsIgnoreTheTimeScale) {
  Host& h = host();
  world.time().timeScale = 0;
  h.startRoutine(h.waitReal(0.5f));
  run(29);
  EXPECT_EQ(h.stage, 1);
  run(2);
  EXPECT_EQ(h.stage, 2);
}

TEST_F(Routines, StoppingEndsARoutineAndItsHostTakesItAlong) {
  Host& a = host();
  auto handle = a.startRoutine(a.everyFrame());
  run(3);
  const int seen = a.stage;
  a.stopRoutine(handle);
  run(3);
  EXPECT_EQ(a.stage, seen);
  EXPECT_FALSE(handle);

  Host& b = host();
  b.startRoutine(b.everyFrame());
  EXPECT_EQ(world.routineCount(), 1u);
  world.destroy(&b.gameObject());
  run(1);
  EXPECT_EQ(world.routineCount(), 0u) << "routines die with their host";
}

TEST_F(Routines, DeactivatingTheHostStopsItsRoutines) {
  Host& h = host();
  h.startRoutine(h.everyFrame());
  run(2);
  h.gameObject().setActive(false);
  const int seen = h.stage;
  run(3);
  EXPECT_EQ(h.stage, seen);
  EXPECT_EQ(world.routineCount(), 0u);
}

TEST_F(Routines, DelayedCallsRunOnceInGameTime) {
  Host& h = host();
  int calls = 0;
  h.invoke([&] { ++calls; }, 0.25f);
  // 14 frames are about 0.233 s, short of 0.25 s, and 16 are about 0.267 s.
  run(14);
  EXPECT_EQ(calls, 0);
  run(2);
  EXPECT_EQ(calls, 1);
  run(60);
  EXPECT_EQ(calls, 1);
}

}  // namespace
