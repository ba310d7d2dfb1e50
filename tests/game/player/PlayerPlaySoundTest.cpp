/*
 * Checks that a gun's animations start their sounds, load its ammunition and show the cartridge at
 * the right moments of a loop. The control is switched off after the first frame, so tests play
 * states on the animator themselves and the sound component reacts in the frames that follow.
 * soundPlaed ties it together: it is set when a listed animation is handled, and cleared late in
 * the loop or a short wait after a cut, which allows the next sound and load.
 */
#include "game/player/PlayerPlaySound.h"

#include "game/player/ArmsWorld.h"
#include "platform/audio/AudioSource.h"
#include "platform/prefs/PreferenceStore.h"

#include <cmath>

namespace gf::game {
namespace {

using B = PlayerBehavior;

class PlaySoundTest : public testing::ArmsWorld {
 protected:
  PlaySoundTest() : gun(gunModel("Shotgun")) {
    gf::setCurrentPrefs(store.get());
    store->setInt("Music", 1);
    reloadSound = soundOn(*gun.object, "reload");
    sounds = gun.object->addComponent<PlayerPlaySound>();
    sounds->BhSound = {{reloadSound, PlBehavior{B::Recharge, "Recharge"}}};
    cartridge = &world.createObject("Cartridge", gun.object);
    cartridge->setActive(false);
    sounds->PatronMesh = cartridge;
    gun.ammo->bulletCount = 0;
    gun.ammo->Magazine = 3;
    frames(1);
    // The animations are played by hand here.
    gun.control->setEnabled(false);
  }
  // The members, store among them, are destroyed before the world in the base class, so the global
  // pointer is cleared first and cannot be left dangling.
  ~PlaySoundTest() override { gf::setCurrentPrefs(nullptr); }

  gf::AudioSource* soundOn(gf::GameObject& g, const char* name) {
    auto* source = g.addComponent<gf::AudioSource>();
    source->clip =
        std::make_shared<gf::AudioClip>(name, 1, std::vector<float>(gf::AudioClip::kSampleRate * 2, 0.1f));
    return source;
  }

  std::unique_ptr<gf::PreferenceStore> store = gf::PreferenceStore::openInMemory();
  Gun gun;
  gf::AudioSource* reloadSound = nullptr;
  PlayerPlaySound* sounds = nullptr;
  gf::GameObject* cartridge = nullptr;
};

struct EntryCase {
  int music;
  bool reloads;  // PartSysContr
  bool heard;
  int bulletsAfter;
};

class ReloadEntry : public PlaySoundTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(ReloadEntry, EnteringTheReloadPlaysItsSoundByTheMusicSwitchAndLoadsTheGun) {
  const EntryCase& c = GetParam();
  store->setInt("Music", c.music);
  sounds->PartSysContr = c.reloads;
  gun.animator->play("Recharge");
  frames(1);
  EXPECT_EQ(reloadSound->isPlaying(), c.heard);
  EXPECT_EQ(gun.ammo->bulletCount, c.bulletsAfter);
  EXPECT_TRUE(sounds->soundPlaed);
  frames(10);
  EXPECT_EQ(gun.ammo->bulletCount, c.bulletsAfter) << "once per loop";
}

// The two switches are independent: Music decides the sound and PartSysContr the load. soundPlaed
// is set even when nothing was heard.
INSTANTIATE_TEST_SUITE_P(Switches, ReloadEntry,
                         ::testing::Values(EntryCase{1, true, true, 10}, EntryCase{0, true, false, 10},
                                           EntryCase{1, false, true, 0}, EntryCase{0, false, false, 0}));

TEST_F(PlaySoundTest, ALoopingReloadLoadsOneShellShortlyAfterEachLoopStarts) {
  gun.ammo->OneBullet = true;
  // maximalBullet is no ceiling here, as the count climbs to 3; a loop adds one shell and takes
  // one from the three in Magazine.
  gun.ammo->maximalBullet = 1;
  gun.animator->play("Recharge");
  frames(5);
  EXPECT_EQ(gun.ammo->bulletCount, 1);
  frames(50);  // past 0.9 of the first loop
  EXPECT_EQ(gun.ammo->bulletCount, 1);
  frames(10);  // the next loop has begun and the wait has passed
  EXPECT_EQ(gun.ammo->bulletCount, 2);
  frames(60);
  EXPECT_EQ(gun.ammo->bulletCount, 3);
  EXPECT_EQ(gun.ammo->Magazine, 0);
}

// soundPlaed is shared by the listed animations, so the shot stays silent while the flag set by
// the reload still stands.
TEST_F(PlaySoundTest, ASecondListedAnimationWaitsForTheFirstToBeRearmed) {
  gf::AudioSource* shotSound = soundOn(*gun.object, "shot");
  sounds->BhSound.push_back({shotSound, PlBehavior{B::Shot, "Shot"}});
  gun.animator->play("Recharge");
  frames(1);
  ASSERT_TRUE(reloadSound->isPlaying());
  gun.animator->play("Shot");
  frames(5);
  EXPECT_FALSE(shotSound->isPlaying()) << "the reload's sound has not been re-armed";
  frames(15);  // the shot passes 0.9 of its play, then the wait
  EXPECT_TRUE(shotSound->isPlaying());
}

TEST_F(PlaySoundTest, AReloadCutShortOfItsRearmPointStillLetsTheNextReloadLoad) {
  gun.ammo->Magazine = 10;
  // Cut at 30 % by a shot and at 85 % by the arms going back to standing.
  for (const char* cutBy : {"Shot", "Idle"}) {
    SCOPED_TRACE(cutBy);
    const int sparesBefore = gun.ammo->Magazine;
    gun.ammo->bulletCount = 0;
    // Both starting points lie before 0.9, so the usual re-arming late in the loop is not reached
    // and has to come from the cut itself.
    gun.animator->play("Recharge", std::string(cutBy) == "Shot" ? 0.3f : 0.85f);
    frames(1);
    EXPECT_EQ(gun.ammo->bulletCount, 10);
    gun.animator->play(cutBy);
    frames(3);
    EXPECT_TRUE(sounds->soundPlaed) << "re-armed only after the wait";
    frames(5);
    EXPECT_FALSE(sounds->soundPlaed);
    gun.ammo->bulletCount = 0;
    gun.animator->play("Recharge");
    frames(1);
    EXPECT_EQ(gun.ammo->bulletCount, 10);
    // Two loads were made in this pass, each costing one magazine: 10 falls to 8, then 8 to 6.
    EXPECT_EQ(gun.ammo->Magazine, sparesBefore - 2);
    gun.animator->play("Idle");
    frames(10);
  }
}

TEST_F(PlaySoundTest, TheCartridgeShowsFromThirtyToNinetyPercentOfEveryLoop) {
  sounds->showMesh = true;
  gun.animator->play("Recharge");
  int shownFrames = 0;
  for (int i = 0; i < 150; ++i) {
    // What the physics step of this frame sees: the animation advances after it.
    const float t = gun.animator->currentState().normalizedTime;
    frames(1);
    // Whole loops are taken off, so 1.45 is judged as 0.45. Frames within 0.001 of an edge are
    // skipped, as rounding may put them on either side.
    const float fraction = t - std::floor(t);
    if (std::abs(fraction - 0.3f) < 1e-3f || std::abs(fraction - 0.9f) < 1e-3f) continue;
    const bool expected = fraction > 0.3f && fraction < 0.9f;
    EXPECT_EQ(cartridge->activeSelf(), expected) << "at t = " << t;
    shownFrames += cartridge->activeSelf();
  }
  EXPECT_GT(shownFrames, 60) << "shown in both loops";
}

TEST_F(PlaySoundTest, WithoutTheMeshSwitchTheCartridgeIsLeftAlone) {
  // Halfway lies inside the window, so the cartridge would show if showMesh, left unset here, were
  // on.
  gun.animator->play("Recharge", 0.5f);
  frames(3);
  EXPECT_FALSE(cartridge->activeSelf());
}

}  // namespace
}  // namespace gf::game
