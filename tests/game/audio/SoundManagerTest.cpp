/*
 * Plays short made-up clips through Sound_Manager, SoundManager and GlobalSoundManager in a small
 * World, then checks the audio sources after a counted number of time steps. The fixture makes an
 * in-memory store the current preferences; switches written there before the first step decide
 * what Sound_Manager mutes. Sound_Manager keeps one source for music and one for effects, so a new
 * clip replaces the last one, while the other two add a source per clip to their own object and
 * remove it later. The music's loop timer runs in real time, the removal of one-shots in scaled
 * game time.
 */
#include "game/audio/GlobalSoundManager.h"
#include "game/audio/SoundManager.h"
#include "game/audio/SoundObjects.h"
#include "game/audio/Sound_Manager.h"
#include "platform/audio/AudioService.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/prefs/PreferenceStore.h"

#include <gtest/gtest.h>

#include <optional>

namespace gf::game {
namespace {

std::shared_ptr<AudioClip> tone(const char* name, double seconds) {
  // The clip's length comes from its sample count: 0.5 s is half of kSampleRate samples.
  return std::make_shared<AudioClip>(name, 1,
                                     std::vector<float>(size_t(seconds * AudioClip::kSampleRate), 0.2f));
}

// An eighth of a second is exact in binary, so summed steps carry no rounding error, and the clip
// lengths used here are whole numbers of steps: 0.5 s is 4 and 1 s is 8.
constexpr float kDt = 0.125f;

class AudioPlayers : public ::testing::Test {
 protected:
  void SetUp() override {
    setCurrentPrefs(store.get());
    // Inst is static and outlives a test's world. Left set, it could make the next test's player
    // look like a later copy, which removes itself.
    Sound_Manager::Inst.reset();
  }
  // The current preferences are a bare pointer into this fixture's store, so it is cleared before
  // the store is destroyed.
  void TearDown() override { setCurrentPrefs(nullptr); }

  // The scene's music player with a 1 s music clip and short effects.
  Sound_Manager& player() {
    GameObject& g = populateSoundManager(world);
    auto* p = g.getComponent<Sound_Manager>();
    // The lists already hold the library's clips; clips of known length replace them so that the
    // step counts below hold.
    p->BG = {tone("music", 1.0)};
    p->SFX = {tone("click", 0.25), tone("popup", 0.5), tone("boom", 2.0), tone("win", 1.5)};
    return *p;
  }
  void steps(int n) {
    for (int i = 0; i < n; ++i) world.step(kDt);
  }

  // Declared before the world so that it is destroyed after it; audio refers to a service the
  // world owns and so comes last.
  std::unique_ptr<PreferenceStore> store = PreferenceStore::openInMemory();
  World world;
  AudioService& audio = world.addService<AudioService>();
};

// An empty sound or music means the key is not stored at all. The last two fields are the mute
// states expected after one step.
struct SwitchCase {
  std::optional<int> sound, music;
  bool mutedBefore;
  bool sfxMuted, bgMuted;
};

class Switches : public AudioPlayers, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(Switches, AreWrittenWhenMissingAndAppliedBeforeTheFirstFrame) {
  const SwitchCase c = GetParam();
  if (c.sound) store->setInt("Sound", *c.sound);
  if (c.music) store->setInt("Music", *c.music);
  Sound_Manager& p = player();
  // Starting from a chosen mute state tells a switch that sets the source from one that leaves it
  // alone: 1 must unmute a muted source, while 5 must keep it muted.
  p.BGAudio->mute = p.SFXAudio->mute = c.mutedBefore;
  steps(1);
  // A missing key is written as 1; a stored value stays as it is, even an odd one such as 5 or -1.
  EXPECT_EQ(store->getInt("Sound"), c.sound.value_or(1));
  EXPECT_EQ(store->getInt("Music"), c.music.value_or(1));
  EXPECT_EQ(p.SFXAudio->mute, c.sfxMuted);
  EXPECT_EQ(p.BGAudio->mute, c.bgMuted);
}

INSTANTIATE_TEST_SUITE_P(Stored, Switches,
                         ::testing::Values(SwitchCase{std::nullopt, std::nullopt, false, false, false},
                                           SwitchCase{0, 1, false, true, false},
                                           SwitchCase{1, 0, true, false, true},
                                           SwitchCase{5, -1, true, true, true},  // other values leave it
                                           SwitchCase{5, 7, false, false, false}));

// The switches count only when stored as integers: a string "0" or a float 0 does not mute, though
// an integer 0 would.
TEST_F(AudioPlayers, OtherTypedSwitchValuesLeaveTheSourcesAlone) {
  store->setString("Sound", "0");
  store->setFloat("Music", 0.f);
  Sound_Manager& p = player();
  steps(1);
  EXPECT_FALSE(p.SFXAudio->mute);
  EXPECT_FALSE(p.BGAudio->mute);
}

TEST_F(AudioPlayers, MutedMusicPlaysSilentlyAndUnmutingOnlyRaisesIt) {
  store->setInt("Music", 0);
  Sound_Manager& p = player();
  steps(1);
  p.PlayBG(0);
  steps(3);
  EXPECT_TRUE(p.BGAudio->isPlaying());
  // Mute acts on the mixed gain, not on playback, so the clip's position keeps advancing while
  // nothing is heard.
  EXPECT_EQ(audio.mixFor(*p.BGAudio.get()).gain, 0.f);
  p.BGAudio->mute = false;
  EXPECT_GT(audio.mixFor(*p.BGAudio.get()).gain, 0.f);
  EXPECT_FLOAT_EQ(p.BGAudio->time(), 0.375f);  // not restarted
}

TEST_F(AudioPlayers, MusicRestartsWhenItsLengthHasPassedInRealTime) {
  Sound_Manager& p = player();
  steps(1);
  world.time().timeScale = 0;  // a popup holds the game; the music goes on
  p.PlayBG(0);
  steps(7);
  EXPECT_FLOAT_EQ(p.BGAudio->time(), 0.875f);
  steps(1);  // 1 s since PlayBG: the loop timer restarts the clip
  EXPECT_TRUE(p.BGAudio->isPlaying());
  EXPECT_FLOAT_EQ(p.BGAudio->time(), 0.f);
  // Two more full lengths, so the timer has to rearm itself after each restart rather than fire
  // once.
  steps(16);
  EXPECT_TRUE(p.BGAudio->isPlaying());
  EXPECT_EQ(p.BGAudio->clip, p.BG[0]);
}

struct LoopCase {
  int clipID;
  bool loops;
};

class MusicClips : public AudioPlayers, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(MusicClips, OnlyTheFirstThreeLoop) {
  const LoopCase c = GetParam();
  Sound_Manager& p = player();
  p.BG = {tone("music", 1.0), tone("calm", 1.0), tone("tense", 1.0), tone("sting", 1.0)};
  steps(1);
  p.PlayBG(c.clipID);
  EXPECT_EQ(p.BGAudio->clip, p.BG[size_t(c.clipID)]);
  steps(7);
  EXPECT_TRUE(p.BGAudio->isPlaying());
  steps(4);  // half a second past the clip's end
  EXPECT_EQ(p.BGAudio->isPlaying(), c.loops);
  steps(16);
  EXPECT_EQ(p.BGAudio->isPlaying(), c.loops);
  if (c.loops) {
    // 7 + 4 + 16 steps are 27, or 3.375 s: three restarts and 0.375 s into the fourth round.
    EXPECT_FLOAT_EQ(p.BGAudio->time(), 0.375f);  // 3.375 s after the start
  }
}

INSTANTIATE_TEST_SUITE_P(Background, MusicClips,
                         ::testing::Values(LoopCase{0, true}, LoopCase{1, true}, LoopCase{2, true},
                                           LoopCase{3, false}));

TEST_F(AudioPlayers, PlayingTheMusicAgainRestartsItAndReplacesTheTimer) {
  Sound_Manager& p = player();
  steps(1);
  p.PlayBG(0);
  steps(4);
  p.PlayBG(0);  // a new scene starts halfway through
  EXPECT_FLOAT_EQ(p.BGAudio->time(), 0.f);
  // Eight steps after the first PlayBG but only four after the second; a timer left over from the
  // first would put the position back to 0 here instead of 0.5.
  steps(4);  // where the first timer would have restarted it
  EXPECT_FLOAT_EQ(p.BGAudio->time(), 0.5f);
  steps(3);
  EXPECT_FLOAT_EQ(p.BGAudio->time(), 0.875f);
  steps(1);
  EXPECT_FLOAT_EQ(p.BGAudio->time(), 0.f);
  EXPECT_TRUE(p.BGAudio->isPlaying());
}

TEST_F(AudioPlayers, StopRequestLetsTheClipEndThenKeepsSilenceUntilTheNextPlay) {
  Sound_Manager& p = player();
  steps(1);
  p.PlayBG(0);
  steps(2);
  // The request is only a flag until the clip's length is up. Seven steps in it is still set; the
  // eighth ends the music and clears it, so the PlayBG further down is not stopped by an old
  // request.
  p.StopBG();
  EXPECT_TRUE(p.BGAudio->isPlaying());
  steps(5);
  EXPECT_TRUE(p.BGAudio->isPlaying());
  EXPECT_TRUE(p.isStopBg);
  steps(1);
  EXPECT_FALSE(p.BGAudio->isPlaying());
  EXPECT_FALSE(p.isStopBg);
  steps(20);
  EXPECT_FALSE(p.BGAudio->isPlaying());
  p.PlayBG(0);
  EXPECT_TRUE(p.BGAudio->isPlaying());
}

TEST_F(AudioPlayers, CancelledStopRequestKeepsTheMusicLooping) {
  Sound_Manager& p = player();
  steps(1);
  p.PlayBG(0);
  p.StopBG();
  steps(2);
  // Withdrawn at step 2, before the clip's end at step 8. The 20 steps that follow cross two loop
  // points, at steps 8 and 16.
  p.StartBG();
  steps(20);
  EXPECT_TRUE(p.BGAudio->isPlaying());
}

TEST_F(AudioPlayers, NewEffectCutsOffTheOneStillSounding) {
  Sound_Manager& p = player();
  steps(1);
  p.PlaySFX(0);
  p.PlaySFX(1);
  EXPECT_EQ(p.SFXAudio->clip, p.SFX[1]);
  // One voice, not two: effects share a single source and are never layered on it.
  EXPECT_EQ(p.SFXAudio->voices().size(), 1u);
  steps(3);
  EXPECT_TRUE(p.SFXAudio->isPlaying());  // the popup sound runs its full half second
  steps(1);
  EXPECT_FALSE(p.SFXAudio->isPlaying());
  p.PlaySFX(2);
  p.StopSFX();
  EXPECT_FALSE(p.SFXAudio->isPlaying());
}

TEST_F(AudioPlayers, MissingClipsAreReportedAndChangeNothing) {
  Sound_Manager& p = player();
  steps(1);
  p.PlayBG(0);
  Log::clear();
  // BG holds one clip and SFX four, so 3 and 4 lie past the end and -1 before the start. Each is
  // refused before the source is touched, so the current music clip stays.
  p.PlayBG(3);
  p.PlaySFX(4);
  p.PlaySFX(-1);
  EXPECT_EQ(Log::count("Sound_Manager: BG has no clip 3"), 1);
  EXPECT_EQ(Log::count("Sound_Manager: SFX has no clip"), 2);
  EXPECT_EQ(p.BGAudio->clip, p.BG[0]);
  EXPECT_FALSE(p.SFXAudio->isPlaying());
}

TEST_F(AudioPlayers, MuteUnmuteSetsBothSources) {
  Sound_Manager& p = player();
  steps(1);
  p.MuteUnmuteAudio(true);
  EXPECT_TRUE(p.BGAudio->mute && p.SFXAudio->mute);
  p.MuteUnmuteAudio(false);
  EXPECT_FALSE(p.BGAudio->mute || p.SFXAudio->mute);
}

TEST_F(AudioPlayers, FirstPlayerSurvivesSceneLoadsAndLaterCopiesRemoveThemselves) {
  world.registerScene("Home", 0, [](World& w) { populateSoundManager(w); });
  world.registerScene("Play", 1, [](World& w) { populateSoundManager(w); });
  ASSERT_TRUE(world.loadSceneNow("Home"));
  steps(1);
  Sound_Manager* first = Sound_Manager::Inst.get();
  ASSERT_NE(first, nullptr);
  first->PlayBG(0);
  steps(2);
  world.loadScene("Play");
  steps(2);
  world.loadScene("Home");
  steps(2);
  EXPECT_EQ(Sound_Manager::Inst.get(), first);
  // Three players were built, one per load; the two later ones found Inst taken and removed
  // themselves.
  EXPECT_EQ(world.findObjectsOfType<Sound_Manager>().size(), 1u);
  EXPECT_TRUE(first->BGAudio->isPlaying());  // the music went on through the loads
  // The six steps since PlayBG give 0.75 s, so neither load restarted or paused the clip.
  EXPECT_FLOAT_EQ(first->BGAudio->time(), 0.75f);
}

TEST_F(AudioPlayers, LibraryClipsFillTheLists) {
  GameObject& g = populateSoundManager(world);
  auto* p = g.getComponent<Sound_Manager>();
  ASSERT_EQ(p->BG.size(), 1u);
  ASSERT_EQ(p->SFX.size(), 4u);
  // PlayBG and PlaySFX take positions in these lists, so the order matters as much as the content:
  // a swap would play the wrong sound for an index.
  EXPECT_EQ(p->BG[0]->name, "music.main");
  EXPECT_EQ(p->SFX[0]->name, "ui.click");
  EXPECT_EQ(p->SFX[1]->name, "ui.popup");
  EXPECT_EQ(p->SFX[2]->name, "weapon.explosion");
  EXPECT_EQ(p->SFX[3]->name, "ui.level.complete");
  EXPECT_EQ(p->BGAudio->gameObject().path(), "Sound_Manager/BGAudio");
}

TEST_F(AudioPlayers, OneShotsEachGetASourceRemovedAfterTheClipsLength) {
  store->setInt("Sound", 1);
  GameObject& gun = world.createObject("Gun");
  auto* sounds = gun.addComponent<SoundManager>();
  sounds->Play(tone("bolt", 0.5));
  sounds->Play(tone("bolt", 0.5));
  // Both sources sit on the gun itself, so equal clips can overlap; each goes after its own 0.5 s,
  // the fourth step.
  auto live = gun.getComponents<AudioSource>();
  ASSERT_EQ(live.size(), 2u);
  EXPECT_TRUE(live[0]->isPlaying() && live[1]->isPlaying());
  steps(3);
  EXPECT_EQ(gun.getComponents<AudioSource>().size(), 2u);
  steps(1);
  EXPECT_TRUE(gun.getComponents<AudioSource>().empty());
}

TEST_F(AudioPlayers, OneShotWithSoundOffIsSilentAndStillRemovedInGameTime) {
  store->setInt("Sound", 0);
  GameObject& holder = createGlobalSoundManager(world);
  GlobalSoundManager* player = GlobalSoundManager::Get();
  ASSERT_EQ(player, holder.getComponent<GlobalSoundManager>());
  player->Play(tone("beep", 0.5));
  ASSERT_EQ(holder.getComponents<AudioSource>().size(), 1u);
  // With sound off a source is still added but not started, so its removal cannot depend on
  // playback ending.
  EXPECT_FALSE(holder.getComponent<AudioSource>()->isPlaying());
  world.time().timeScale = 0;  // paused time does not count
  steps(10);
  EXPECT_EQ(holder.getComponents<AudioSource>().size(), 1u);
  world.time().timeScale = 1;
  steps(4);
  EXPECT_TRUE(holder.getComponents<AudioSource>().empty());
}

TEST_F(AudioPlayers, GlobalPlayerLookupNamesWhatIsMissing) {
  Log::clear();
  // The lookup goes by object name first and then by component; each failure returns null and logs
  // its own message.
  EXPECT_EQ(GlobalSoundManager::Get(), nullptr);
  EXPECT_EQ(Log::count("no scene object named \"GlobalSoundManager\""), 1);
  world.createObject("GlobalSoundManager");
  EXPECT_EQ(GlobalSoundManager::Get(), nullptr);
  EXPECT_EQ(Log::count("has no GlobalSoundManager"), 1);
}

}  // namespace
}  // namespace gf::game
