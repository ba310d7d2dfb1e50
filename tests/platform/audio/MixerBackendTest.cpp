/*
 * Checks the mixer backend directly, then through an AudioService in a stepped World, and ends
 * with the silent backend for contrast. The device tests choose their driver through
 * SDL_AUDIODRIVER, which has to be set before the backend is opened because SDL reads it when
 * audio starts; it is process-wide state, so they unset it on their last line. Playback position
 * comes from world steps, while soundingChannels shows what the device holds.
 */
#include "platform/audio/MixerAudioBackend.h"
#include "platform/core/Log.h"

#include "AudioTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <future>

namespace gf {
namespace {

// SDL's dummy driver plays in real time without a sound card.
TEST(MixerBackend, PlaysAndStopsVoicesOnTheDummyDevice) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::string error;
  auto mixer = MixerAudioBackend::open(error);
  ASSERT_NE(mixer, nullptr) << error;
  // Long enough at five seconds that neither voice can run out in real time while the checks below
  // count channels.
  auto clip = test::toneClip(5.0);
  uint64_t a = mixer->start(clip, 0, false, 1, 0);
  uint64_t b = mixer->start(clip, 2.5, true, 0.5f, -1);  // part-way into a loop
  ASSERT_NE(a, 0u);
  ASSERT_NE(b, 0u);
  EXPECT_NE(a, b);
  EXPECT_EQ(mixer->soundingChannels(), 2);
  EXPECT_EQ(mixer->cachedClips(), 1u);  // converted once for both
  mixer->setMix(a, 0.2f, 0.5f);
  mixer->stop(a);
  mixer->stop(a);  // twice is harmless
  EXPECT_EQ(mixer->soundingChannels(), 1);
  mixer->stop(b);
  EXPECT_EQ(mixer->soundingChannels(), 0);
  // Zero is the id that means no voice was started, which is why the real starts above are checked
  // against it.
  EXPECT_EQ(mixer->start(nullptr, 0, false, 1, 0), 0u);
  unsetenv("SDL_AUDIODRIVER");
}

TEST(MixerBackend, GivesEachVoiceItsOwnChannelBeyondTheFirstAllocation) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::string error;
  auto mixer = MixerAudioBackend::open(error);
  ASSERT_NE(mixer, nullptr) << error;
  auto clip = test::toneClip(5.0);
  // The clip has to outlast the whole loop, since a voice that ended early would lower the count
  // checked below.
  for (int i = 0; i < 100; ++i) ASSERT_NE(mixer->start(clip, 0, false, 0.01f, 0), 0u) << i;
  EXPECT_EQ(mixer->soundingChannels(), 100);
  unsetenv("SDL_AUDIODRIVER");
}

TEST(MixerBackend, FallsBackToSilenceWithOneNoticeWhenNoDeviceOpens) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  Log::clear();
  auto backend = openAudioBackend(true);
  ASSERT_NE(backend, nullptr);
  EXPECT_STREQ(backend->name(), "silent");
  EXPECT_EQ(Log::count("Audio: no sound device"), 1);
  // The log was cleared before opening, so one line in total means the notice is also the only
  // thing logged.
  EXPECT_EQ(Log::lines().size(), 1u);
  unsetenv("SDL_AUDIODRIVER");
}

TEST(MixerBackend, HeadlessNeverTouchesTheDevice) {
  // A driver that cannot open would leave a notice if it were tried, so the empty log below shows
  // that no attempt was made.
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  Log::clear();
  auto backend = openAudioBackend(false);
  EXPECT_STREQ(backend->name(), "silent");
  EXPECT_TRUE(Log::lines().empty());
  unsetenv("SDL_AUDIODRIVER");
}

// The service drives a real device the same way as the silent one.
TEST(MixerBackend, ServiceTimingIsTheSameOnTheDevice) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::string error;
  auto mixer = MixerAudioBackend::open(error);
  ASSERT_NE(mixer, nullptr) << error;
  // Taken before the move: the service owns the backend from then on, and the test still needs the
  // mixer's own type to count channels.
  MixerAudioBackend* device = mixer.get();
  World world;
  auto& audio = world.addService<AudioService>(std::move(mixer));
  auto* s = world.createObject("Speaker").addComponent<AudioSource>();
  s->clip = test::toneClip(0.5);
  s->play();
  world.step(0.125f);
  EXPECT_EQ(device->soundingChannels(), 1);
  // With the step above this makes 4 x 0.125 = 0.5 seconds, exactly the clip's length, so the
  // voice ends on the last step.
  for (int i = 0; i < 3; ++i) world.step(0.125f);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(device->soundingChannels(), 0);
  EXPECT_STREQ(audio.backend().name(), "sdl_mixer");
  unsetenv("SDL_AUDIODRIVER");
}

// A clip still being made is not handed to the device, the frames do not
// wait for it, and once made it is heard from where its time has got to.
TEST(MixerBackend, AClipStillBeingMadeIsHeardOnceMadeAtItsPosition) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::string error;
  auto mixer = MixerAudioBackend::open(error);
  ASSERT_NE(mixer, nullptr) << error;
  MixerAudioBackend* device = mixer.get();
  World world;
  auto& audio = world.addService<AudioService>(std::move(mixer));
  ASSERT_NE(audio.sampleWorker(), nullptr);
  std::promise<void> release;
  // A shared_future can be copied into the clip's lambda, which a plain future cannot.
  std::shared_future<void> released = release.get_future().share();
  // The length, one second of frames, is given up front, so timing can run while the samples are
  // still blocked on the promise.
  auto clip = std::make_shared<AudioClip>("held", 1, AudioClip::kSampleRate, [released] {
    released.wait();
    return std::vector<float>(AudioClip::kSampleRate, 0.25f);
  });
  auto* s = world.createObject("Speaker").addComponent<AudioSource>();
  s->clip = clip;
  s->play();
  world.step(0.25f);
  world.step(0.25f);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_FLOAT_EQ(s->time(), 0.5f);
  EXPECT_EQ(device->soundingChannels(), 0);
  // Has to come before waitUntilIdle: the worker is stuck inside the clip's lambda until the
  // promise is set, so waiting first would hang.
  release.set_value();
  audio.sampleWorker()->waitUntilIdle();
  ASSERT_TRUE(clip->ready());
  world.step(0.25f);
  EXPECT_EQ(device->soundingChannels(), 1);
  EXPECT_FLOAT_EQ(s->time(), 0.75f);
  // The fourth quarter second brings the time to 1.0, the clip's declared end.
  world.step(0.25f);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(device->soundingChannels(), 0);
  unsetenv("SDL_AUDIODRIVER");
}

// Without a device nothing is ever synthesised: the timing needs only lengths.
TEST(AudioService, TheSilentBackendNeverMakesSamples) {
  test::AudioWorld w;
  EXPECT_EQ(w.audio.sampleWorker(), nullptr);
  auto clip = std::make_shared<AudioClip>("never", 1, AudioClip::kSampleRate / 2, [] {
    return std::vector<float>(AudioClip::kSampleRate / 2, 0.5f);
  });
  AudioSource& s = w.source();
  s.clip = clip;
  s.play();
  w.steps(2, 0.125f);
  EXPECT_TRUE(s.isPlaying());
  EXPECT_EQ(w.backend().activeVoices(), 1u);
  // Four steps of 0.125 reach the half second declared for the clip, so it finishes on its length
  // alone with its samples still unmade.
  w.steps(2, 0.125f);
  EXPECT_FALSE(s.isPlaying());
  EXPECT_FALSE(clip->ready());
}

}  // namespace
}  // namespace gf
