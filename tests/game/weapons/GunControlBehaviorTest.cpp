/*
 * Checks when GunControlBehavior fires a gun. A click runs the action directly, while listed
 * animations run it as their normalised time passes percentStart and run a second action at a
 * later fraction. Each shot takes a bullet and asks the hit test for a shot by setting its flag,
 * so the tests count bullets, look at the flag and use an effect that counts the second action.
 * Animations are played for chosen times to place the clock before or after those fractions, over
 * loops, single playbacks and changes of state.
 */
#include "game/weapons/GunControlBehavior.h"

#include "WeaponWorld.h"
#include "game/weapons/GunControlSystem.h"
#include "game/weapons/ParticleSystemControlBase.h"
#include "game/common/WeaponAmmo.h"
#include "platform/anim/AnimationService.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioService.h"
#include "platform/audio/AudioSource.h"

namespace gf::game {

// An effect component that only counts what it is asked to do.
class CountingEffect : public ParticleSystemControlBase {
  GF_COMPONENT(CountingEffect, ParticleSystemControlBase)
 public:
  // Goes up once for each second action, so tests can tell it apart from the shots, which show in
  // the bullets.
  int second = 0;
  void ParticleSystemAction() override { ++second; }
};

namespace {

class GunControlBehaviorTest : public testing::WeaponWorld {
 protected:
  GunControlBehaviorTest() {
    world.addService<gf::AnimationService>();
    world.addService<gf::AudioService>();
    auto controller = std::make_shared<gf::AnimatorController>("Rifle");
    controller->addState("Idle", 1, true);
    controller->addState("Fire", 0.5f, true);  // automatic fire: one loop per shot
    controller->addState("Shot", 0.5f, false);
    controller->addState("Reload", 1, false);
    gf::GameObject& gun = world.createObject("Rifle");
    animator = gun.addComponent<gf::Animator>();
    animator->controller = controller;
    ammo = gun.addComponent<WeaponAmmo>();
    ammo->bulletCount = 30;
    ammo->Magazine = 3;
    ammo->maximalBullet = 30;
    effect = gun.addComponent<CountingEffect>();
    hitTest = world.createObject("Muzzle", &gun).addComponent<GunControlSystem>();
    sound = gun.addComponent<gf::AudioSource>();
    sound->clip = std::make_shared<gf::AudioClip>("shot", 1, std::vector<float>(44100, 0.1f));
    behavior = gun.addComponent<GunControlBehavior>();
    behavior->partSysContr = effect;
    behavior->gunContrlSys = hitTest;
    // Each entry gives the state's name, the fraction where the shot falls, the fraction of the
    // second action and the sound. In Fire, which lasts 0.5 s, they fall at 0.1 s and 0.3 s of
    // each loop; in Shot at 0.15 s and 0.25 s.
    behavior->animList = {{"Fire", 0.2f, 0.6f, sound}, {"Shot", 0.3f, 0.5f, sound}};
    frames(1);
  }

  // Steps frames until `seconds` of the current state have played.
  void playFor(float seconds) { frames(static_cast<int>(seconds * 60 + 0.5f)); }
  // Measured from the 30 bullets loaded by the constructor, so it holds only while no test reloads
  // the gun.
  int shotsTaken() const { return 30 - ammo->bulletCount; }

  gf::Animator* animator;
  WeaponAmmo* ammo;
  CountingEffect* effect;
  GunControlSystem* hitTest;
  gf::AudioSource* sound;
  GunControlBehavior* behavior;
};

TEST_F(GunControlBehaviorTest, TheFireClickRunsTheActionOnce) {
  behavior->_Ch_FireClick();
  EXPECT_TRUE(hitTest->Shot);
  EXPECT_EQ(shotsTaken(), 1);
  EXPECT_EQ(effect->second, 0) << "the second action is timed on animations only";

  // Cleared by hand, as nothing here serves the request between the two clicks and the old value
  // would hide the result.
  hitTest->Shot = false;
  behavior->GunConrlSysEnable = false;
  behavior->_Ch_FireClick();
  EXPECT_FALSE(hitTest->Shot) << "no hit test requested";
  EXPECT_EQ(shotsTaken(), 2) << "the bullet is still counted";
}

TEST_F(GunControlBehaviorTest, ALoopingFireAnimationActsOncePerLoopAtPercentStart) {
  animator->play("Fire");
  playFor(0.5f * 2.3f);  // normalised time 2.3
  EXPECT_NEAR(animator->currentState().normalizedTime, 2.3f, 0.04f);
  // The shots fall at 0.2, 1.2 and 2.2, all before 2.3. The second actions fall at 0.6 and 1.6,
  // while the one at 2.6 is still to come.
  EXPECT_EQ(shotsTaken(), 3) << "loops 0, 1 and 2";
  EXPECT_EQ(effect->second, 2) << "loop 2 has not reached its second fraction yet";
  EXPECT_TRUE(sound->isPlaying());
}

TEST_F(GunControlBehaviorTest, ASlowFrameThatSkipsALoopDoesNotStopAutomaticFire) {
  // One frame now plays 4/60 s of a 0.5 s state, about 0.13 of a loop. Three frames reach about
  // 0.4, past the 0.2 of the first shot.
  animator->speed = 4;  // loops of 0.125 s, shorter than the longest frame
  animator->play("Fire");
  frames(3);
  ASSERT_EQ(shotsTaken(), 1);
  // A third of a second at this speed is about 2.7 loops, so whole loops pass with no frame inside
  // them. A count that expected each loop in turn would fall behind here.
  world.step(1.0f / 3.0f);  // over more than two loops at once
  frames(3);
  EXPECT_EQ(shotsTaken(), 2) << "one action for the loop the frame landed in";
  frames(8);
  EXPECT_EQ(shotsTaken(), 3) << "and the next loop fires as usual";
}

TEST_F(GunControlBehaviorTest, ASingleShotAnimationActsOncePerPlayback) {
  animator->play("Shot");
  // 0.1 s of a 0.5 s state is 0.2, short of the 0.3 where Shot acts.
  playFor(0.1f);
  EXPECT_EQ(shotsTaken(), 0) << "before percentStart";
  playFor(0.5f);  // the whole playback, and past its end
  EXPECT_EQ(shotsTaken(), 1);
  EXPECT_EQ(effect->second, 1);
  // No other state comes between the two playbacks, so the restart itself has to make the action
  // ready again.
  animator->play("Shot");  // straight into the next playback
  playFor(0.6f);
  EXPECT_EQ(shotsTaken(), 2);
  EXPECT_EQ(effect->second, 2);
}

TEST_F(GunControlBehaviorTest, LeavingTheListedAnimationsStartsTheCountOver) {
  animator->play("Fire");
  playFor(0.5f * 1.5f);
  ASSERT_EQ(shotsTaken(), 2);
  animator->play("Idle");
  // Idle is not in animList, and passing through it is what clears the count. With the count of 2
  // kept, loop 0 of the next pass would look already served.
  frames(2);
  animator->play("Fire");
  playFor(0.5f * 0.5f);
  EXPECT_EQ(shotsTaken(), 3) << "loop 0 of the new pass acts again";
}

TEST_F(GunControlBehaviorTest, AnimationsNotListedDoNothing) {
  animator->play("Reload");
  // Longer than the whole Reload state, so no fraction of it was missed.
  playFor(1.2f);
  EXPECT_EQ(shotsTaken(), 0);
  EXPECT_FALSE(hitTest->Shot);
}

TEST_F(GunControlBehaviorTest, MissingPartsAreReportedAndTheRestOfTheActionRuns) {
  behavior->partSysContr.reset();
  behavior->gunContrlSys.reset();
  behavior->_Ch_FireClick();
  // The second click meets the same gaps, so a count of 1 below shows that each is reported once
  // and not on each shot.
  behavior->_Ch_FireClick();
  EXPECT_EQ(shotsTaken(), 2);
  EXPECT_EQ(gf::Log::count("no partSysContr"), 1);
  EXPECT_EQ(gf::Log::count("no gunContrlSys"), 1);
}

}  // namespace
}  // namespace gf::game
