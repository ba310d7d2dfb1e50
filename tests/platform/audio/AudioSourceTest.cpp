/*
 * Tests audio sources and the audio service without sound output, by stepping a world and reading
 * playing state, clip time, voice count and computed mix. A source has one main clip and any
 * number of one-shots on top, and each takes a voice in the backend. Time advances by the real
 * length of the frames, so pausing the game does not stop a clip but pausing the service does.
 * Most steps are 0.125 s, which a float holds exactly, so clip ends fall precisely on a frame.
 */
#include "AudioTestSupport.h"

#include "platform/audio/AudioListener.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace gf {
namespace {

using test::AudioWorld;
using test::toneClip;

// A clip ends in the first frame that reaches or passes its length. A 0.5 s clip with 0.2 s frames
// still plays at 0.4 s and ends at 0.6 s, so two frames leave it playing.
struct TimingCase {
  double clipSeconds;
  float dt;
  int framesStillPlaying;  // frames after which it still plays; the next one ends it
};

class SilentTiming : public ::testing::TestWithParam<TimingCase> {};

TEST_P(SilentTiming, EndsExactlyWhenTheClipHasRunOut) {
  const TimingCase c = GetParam();
  AudioWorld a;
  AudioSource& s = a.source();
  s.clip = toneClip(c.clipSeconds);
  s.play();
  a.steps(c.framesStillPlaying, c.dt);
  EXPECT_TRUE(s.isPlaying());
  EXPECT_NEAR(s.time(), c.framesStillPlaying * c.dt, 1e-4);
  a.steps(1, c.dt);
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(a.backend().activeVoices(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Clips, SilentTiming,
                         ::testing::Values(TimingCase{0.5, 0.125f, 3}, TimingCase{1.0, 0.25f, 3},
                                           TimingCase{0.5, 0.2f, 2}, TimingCase{2.0, 0.02f, 99}));

// Started from a component's update, a clip's time counts from that frame.
class PlaysOnFirstUpdate : public Component {
  GF_COMPONENT(PlaysOnFirstUpdate, Component)
 public:
  void update() override {
    // Without this latch play() would run in each update and restart the clip every time.
    if (done) return;
    done = true;
    getComponent<AudioSource>()->play();
  }
  bool done = false;
};

TEST(AudioSource, ClipStartedInAFrameCountsFromThatFrame) {
  AudioWorld a;
  AudioSource& s = a.source();
  s.clip = toneClip(0.5);
  s.gameObject().addComponent<PlaysOnFirstUpdate>();
  a.steps(1, 0.125f);  // started here, at this frame's time
  EXPECT_TRUE(s.isPlaying());
  EXPECT_FLOAT_EQ(s.time(), 0.f);
  // The starting frame does not count, so these three steps bring the clip to 0.375 s and the
  // fourth ends it at 0.5 s.
  a.steps(3, 0.125f);
  EXPECT_TRUE(s.isPlaying());
  a.steps(1, 0.125f);
  EXPECT_FALSE(s.isPlaying());
}

TEST(AudioSource, LoopingClipKeepsPlayingAndWraps) {
  AudioWorld a;
  AudioSource& s = a.source();
  s.clip = toneClip(0.5);
  s.loop = true;
  s.play();
  a.steps(11, 0.125f);  // 1.375 s: two and three quarter loops
  EXPECT_TRUE(s.isPlaying());
  // 1.375 s less two whole loops of 0.5 s.
  EXPECT_NEAR(s.time(), 0.375, 1e-6);
  EXPECT_EQ(a.backend().activeVoices(), 1u);
}

TEST(AudioSource, LoopFlagTakesEffectWhilePlaying) {
  AudioWorld a;
  AudioSource& s = a.source();
  s.clip = toneClip(0.5);
  s.loop = true;
  s.play();
  // 0.75 s have been played, 0.25 s into the second loop. With looping switched off, the clip must
  // run to the end of that loop at 1 s, although the total is already longer than the clip.
  a.steps(6, 0.125f);  // into the second loop
  s.loop = false;      // this loop is the last
  a.steps(1, 0.125f);
  EXPECT_TRUE(s.isPlaying());
  EXPECT_EQ(a.backend().activeVoices(), 1u);
  a.steps(1, 0.125f);
  EXPECT_FALSE(s.isPlaying());

  s.play();
  a.steps(2, 0.125f);
  s.loop = true;  // and back
  // 1.5 s in all, three lengths of the clip, so it must have looped.
  a.steps(10, 0.125f);
  EXPECT_TRUE(s.isPlaying());
}

TEST(AudioSource, KeepsTimeWhileTheGameIsPaused) {
  AudioWorld a;
  a.world.time().timeScale = 0;
  AudioSource& s = a.source();
  s.clip = toneClip(0.5);
  s.play();
  // 0.5 s of real time, the full length of the clip, while game time stands still.
  a.steps(4, 0.125f);
  EXPECT_FALSE(s.isPlaying());
}

TEST(AudioSource, OneShotPlaysOverTheMainClipWithoutInterruptingIt) {
  AudioWorld a;
  AudioSource& s = a.source();
  s.clip = toneClip(1.0);
  s.play();
  a.steps(2, 0.125f);
  s.playOneShot(toneClip(0.25));
  s.playOneShot(toneClip(0.25), 0.5f);
  a.steps(1, 0.125f);
  // The main clip and two one-shots. The reported time stays that of the main clip, 0.25 + 0.125
  // s.
  EXPECT_EQ(a.backend().activeVoices(), 3u);
  EXPECT_NEAR(s.time(), 0.375, 1e-6);
  a.steps(2, 0.125f);  // the one-shots have run out
  EXPECT_EQ(a.backend().activeVoices(), 1u);
  EXPECT_TRUE(s.isPlaying());
  EXPECT_NEAR(s.time(), 0.625, 1e-6);
}

TEST(AudioSource, OneShotAloneCountsAsPlaying) {
  AudioWorld a;
  AudioSource& s = a.source();
  s.playOneShot(toneClip(0.25));
  // There is no main clip here, so isPlaying has to take one-shots into account.
  EXPECT_TRUE(s.isPlaying());
  a.steps(2, 0.125f);
  EXPECT_FALSE(s.isPlaying());
}

TEST(AudioSource, PlayAgainRestartsTheMainClipAndLeavesOneShots) {
  AudioWorld a;
  AudioSource& s = a.source();
  s.clip = toneClip(1.0);
  s.play();
  s.playOneShot(toneClip(1.0));
  a.steps(4, 0.125f);
  s.play();
  EXPECT_FLOAT_EQ(s.time(), 0.f);
  a.steps(1, 0.125f);
  EXPECT_EQ(a.backend().activeVoices(), 2u);
  // The one-shot has now played 4 + 1 + 3 steps of 0.125 s, its full second, while the restarted
  // clip is only at 0.5 s.
  a.steps(3, 0.125f);  // the one-shot ends at 1 s, the restarted clip runs on
  EXPECT_EQ(s.voices().size(), 1u);
  EXPECT_TRUE(s.isPlaying());
}

TEST(AudioSource, StopEndsTheMainClipAndEveryOneShot) {
  AudioWorld a;
  AudioSource& s = a.source();
  s.clip = toneClip(1.0);
  s.play();
  s.playOneShot(toneClip(1.0));
  a.steps(1, 0.125f);
  s.stop();
  EXPECT_FALSE(s.isPlaying());
  // Stopping rewinds as well, so the time reads 0 and not the place where the clip was cut off.
  EXPECT_FLOAT_EQ(s.time(), 0.f);
  EXPECT_EQ(a.backend().activeVoices(), 0u);
}

TEST(AudioSource, MuteSilencesButKeepsTime) {
  AudioWorld a;
  AudioSource& s = a.source();
  s.clip = toneClip(0.5);
  s.volume = 0.8f;
  s.play();
  EXPECT_FLOAT_EQ(a.audio.mixFor(s).gain, 0.8f);
  s.mute = true;
  a.steps(3, 0.125f);
  // Muting acts on the gain alone. The voice goes on, so the clip is 0.375 s in when sound
  // returns.
  EXPECT_FLOAT_EQ(a.audio.mixFor(s).gain, 0.f);
  EXPECT_TRUE(s.isPlaying());
  s.mute = false;  // unmuting picks up where the clip is now
  EXPECT_NEAR(s.time(), 0.375, 1e-6);
  a.steps(1, 0.125f);
  EXPECT_FALSE(s.isPlaying());
}

TEST(AudioSource, VolumeIsClampedWhereItIsUsed) {
  const std::pair<float, float> cases[] = {
      {2.f, 1.f}, {-1.f, 0.f}, {0.5f, 0.5f}, {std::numeric_limits<float>::quiet_NaN(), 0.f}};
  AudioWorld a;
  AudioSource& s = a.source();
  for (auto [set, used] : cases) {
    s.volume = set;
    EXPECT_FLOAT_EQ(s.effectiveVolume(), used) << set;
    EXPECT_FLOAT_EQ(a.audio.mixFor(s).gain, used) << set;
    // Writing the field leaves the clamping to the point of use, while the setter must store the
    // clamped value.
    s.setVolume(set);
    EXPECT_FLOAT_EQ(s.volume, used) << set;
  }
}

TEST(AudioSource, DisablingOrDestroyingStopsItsVoices) {
  AudioWorld a;
  AudioSource& s = a.source();
  s.clip = toneClip(1.0);
  s.play();
  a.steps(1, 0.125f);
  s.gameObject().setActive(false);
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(a.backend().activeVoices(), 0u);

  AudioSource& other = a.source("Other");
  other.clip = toneClip(1.0);
  other.play();
  a.steps(1, 0.125f);
  a.world.destroy(&other.gameObject());
  // Destruction is checked after another frame, whereas deactivating above takes effect at once.
  a.steps(1, 0.125f);
  EXPECT_EQ(a.backend().activeVoices(), 0u);
}

TEST(AudioSource, PlayOnAwakeStartsWhenEnabled) {
  AudioWorld a;
  GameObject& g = a.world.createObject("Ambience");
  // Inactive before the source is added, so that the clip and playOnAwake are in place when it is
  // first enabled.
  g.setActive(false);
  auto* s = g.addComponent<AudioSource>();
  s->clip = toneClip(1.0);
  s->playOnAwake = true;
  EXPECT_FALSE(s->isPlaying());
  g.setActive(true);
  EXPECT_TRUE(s->isPlaying());
}

TEST(AudioSource, ReflectedFieldsAndOperationsWork) {
  AudioWorld a;
  AudioSource& s = a.source();
  s.clip = toneClip(1.0);
  const TypeInfo& t = AudioSource::staticType();
  Value result;
  std::string error;
  ASSERT_NE(t.findOp("play"), nullptr);
  // Works on the object through its reflected names, the way callers do that know an operation
  // only as text.
  ASSERT_TRUE(t.findOp("play")->invoke(&s, {}, result, error)) << error;
  EXPECT_EQ(asBool(t.findField("isPlaying")->get(&s)), true);
  ASSERT_TRUE(t.findField("mute")->set(&s, Value{true}));
  EXPECT_TRUE(s.mute);
  ASSERT_TRUE(t.findOp("stop")->invoke(&s, {}, result, error)) << error;
  EXPECT_EQ(asBool(t.findField("isPlaying")->get(&s)), false);
}

TEST(AudioSource, AnAnimationEventPlaysALibrarySoundByNameOverTheMainClip) {
  // The library entry is a function that builds the samples, plus a volume. The name carries a
  // test prefix to keep it apart from other sounds.
  SoundLibrary::add("test.event.bolt", {[] { return synth::Buffer(4410, 0.5f); }, 1.f});
  AudioWorld a;
  AudioSource& s = a.source();
  s.clip = toneClip(1.0);
  s.play();
  const OpInfo* op = AudioSource::staticType().findOp("playClip");
  ASSERT_NE(op, nullptr);
  EXPECT_EQ(op->arity, 1u) << "events pass one argument";
  Value result;
  std::string error;
  ASSERT_TRUE(op->invoke(&s, {Value{std::string("test.event.bolt")}}, result, error)) << error;
  a.steps(1, 0.02f);
  EXPECT_EQ(a.backend().activeVoices(), 2u) << "the main clip goes on under it";
  // Cleared so that the count below covers just the unknown name.
  Log::clear();
  s.playClip("test.event.no_such_sound");
  a.steps(1, 0.02f);
  // An unknown sound adds no voice and leaves the two that are running alone.
  EXPECT_EQ(a.backend().activeVoices(), 2u);
  EXPECT_EQ(Log::count("test.event.no_such_sound"), 1);
}

TEST(AudioService, GlobalPauseHoldsTimeAndTheDevice) {
  AudioWorld a;
  AudioSource& s = a.source();
  s.clip = toneClip(0.5);
  s.play();
  a.steps(2, 0.125f);
  a.audio.setPaused(true);
  EXPECT_TRUE(a.backend().paused());
  // 1.25 s pass, far more than the clip has left, yet its time stays at 0.25 s. After resuming,
  // two more steps finish it.
  a.steps(10, 0.125f);
  EXPECT_TRUE(s.isPlaying());
  EXPECT_NEAR(s.time(), 0.25, 1e-6);
  a.audio.setPaused(false);
  a.steps(2, 0.125f);
  EXPECT_FALSE(s.isPlaying());
}

TEST(AudioService, MasterVolumeIsClamped) {
  AudioWorld a;
  a.audio.setMasterVolume(3.f);
  EXPECT_FLOAT_EQ(a.audio.masterVolume(), 1.f);
  a.audio.setMasterVolume(-2.f);
  EXPECT_FLOAT_EQ(a.audio.masterVolume(), 0.f);
}

// Expected gain at one distance, with minDistance 2 and maxDistance 10. Linear falls evenly
// between them: at 6 it is 1 - (6 - 2) / (10 - 2) = 0.5. Logarithmic is minDistance divided by
// distance: 2 / 4 = 0.5.
struct FalloffCase {
  AudioRolloff mode;
  float distance;
  float gain;
};

class Falloff : public ::testing::TestWithParam<FalloffCase> {};

TEST_P(Falloff, FollowsTheRolloffBetweenMinAndMaxDistance) {
  const FalloffCase c = GetParam();
  AudioWorld a;
  a.world.createObject("Camera").addComponent<AudioListener>();
  AudioSource& s = a.source();
  s.spatialBlend = 1;
  s.minDistance = 2;
  s.maxDistance = 10;
  s.rolloffMode = c.mode;
  // The listener was never moved, so the distance along z is the whole distance.
  s.transform().setPosition({0, 0, c.distance});
  EXPECT_NEAR(a.audio.mixFor(s).gain, c.gain, 1e-5);
  s.spatialBlend = 0;  // flat sources ignore distance
  EXPECT_FLOAT_EQ(a.audio.mixFor(s).gain, 1.f);
}

// Closer than minDistance the gain stays 1. Beyond maxDistance the linear mode is silent, while
// the logarithmic one stops falling: at 40 it still gives 2 / 10 = 0.2.
INSTANTIATE_TEST_SUITE_P(Modes, Falloff,
                         ::testing::Values(FalloffCase{AudioRolloff::Linear, 1, 1},
                                           FalloffCase{AudioRolloff::Linear, 6, 0.5f},
                                           FalloffCase{AudioRolloff::Linear, 12, 0},
                                           FalloffCase{AudioRolloff::Logarithmic, 1, 1},
                                           FalloffCase{AudioRolloff::Logarithmic, 4, 0.5f},
                                           FalloffCase{AudioRolloff::Logarithmic, 40, 0.2f}));

TEST(AudioService, PansToTheSideOfTheListenerTheSourceIsOn) {
  AudioWorld a;
  GameObject& ears = a.world.createObject("Camera");
  ears.addComponent<AudioListener>();
  AudioSource& s = a.source();
  s.spatialBlend = 1;
  s.transform().setPosition({5, 0, 0});
  // The pan runs from -1 to 1, and a source straight along the listener's positive x axis gives 1.
  EXPECT_NEAR(a.audio.mixFor(s).pan, 1.f, 1e-5);
  // Turned round, the listener hears it on the other side.
  ears.transform().setRotation(glm::angleAxis(glm::radians(180.f), glm::vec3(0, 1, 0)));
  EXPECT_NEAR(a.audio.mixFor(s).pan, -1.f, 1e-5);
  s.spatialBlend = 0.5f;
  // spatialBlend scales the pan, so half a blend halves it from -1 to -0.5.
  EXPECT_NEAR(a.audio.mixFor(s).pan, -0.5f, 1e-5);
}

}  // namespace
}  // namespace gf
