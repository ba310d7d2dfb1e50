/*
 * Checks how a gun's control turns the behaviour the player's listener asks for into animator
 * triggers, and when it refuses, delays or stops a change. Tests write NextBehavior on the
 * listener, call SetNewBehavior or update directly or run frames, then read trigger flags,
 * CurrentBehavior and log lines. A direct call leaves a fired trigger readable, because the
 * animator has not yet stepped and used it up. The log text is part of what is tested, so
 * rewording a message in the control breaks these tests.
 */
#include "game/player/PlayerBehaviorControl.h"

#include "game/player/ArmsWorld.h"

namespace gf::game {
namespace {

using B = PlayerBehavior;

class ControlTest : public testing::ArmsWorld {
 protected:
  ControlTest() : gun(gunModel("Rifle")) { frames(1); }

  // Asks for a behaviour and runs frames without the listener overriding it.
  void ask(B next) {
    // A running listener would write its own NextBehavior in a later step, so it is switched off
    // first; the control still reads and writes its fields.
    listener->setEnabled(false);
    listener->NextBehavior = next;
  }

  Gun gun;
};

TEST_F(ControlTest, StartingFindsTheGunsPartsAndHandsItsAmmunitionToTheListener) {
  EXPECT_EQ(gun.control->CurAnimator.get(), gun.animator);
  EXPECT_EQ(gun.control->Ammo.get(), gun.ammo);
  EXPECT_EQ(gun.control->plrBehavior.get(), listener) << "the listener of the player above the gun";
  EXPECT_EQ(listener->Ammo.get(), gun.ammo);
}

TEST_F(ControlTest, FiresTheTriggerOfTheNextBehaviourUntilTheStatePlays) {
  ask(B::Walk);
  gun.control->SetNewBehavior();
  EXPECT_EQ(listener->CurrentBehavior, B::Walk);
  EXPECT_TRUE(gun.animator->getBool("Walk"));
  EXPECT_EQ(gf::Log::count("Inside ELSE SetNewBehavior     CurAnimator   ::::   Idle"), 1);
  EXPECT_EQ(gf::Log::count("Inside ELSE SetNewBehavior     !nexTrigger.enableAmmo   ::::   Walk"), 1);
  frames(1);
  EXPECT_EQ(playing(gun), "Walk");
  gf::Log::clear();
  frames(3);
  EXPECT_EQ(gf::Log::count("SetNewBehavior"), 0) << "nothing to change once the state plays";
}

// With bulletCount at 0 the trigger NONE is fired in place of Shot. The listener is off, so Shot
// is still the request at the second call, and with 4 bullets it goes through without being asked
// for again.
TEST_F(ControlTest, AShotOnAnEmptyGunFallsBackToRest) {
  gun.ammo->bulletCount = 0;
  ask(B::Shot);
  gun.control->SetNewBehavior();
  EXPECT_FALSE(gun.animator->getBool("Shot"));
  EXPECT_TRUE(gun.animator->getBool("NONE"));
  EXPECT_EQ(gf::Log::count("inside ELSE SetNewBehavior  Idle  ::::   NONE"), 1);

  gun.ammo->bulletCount = 4;
  gun.control->SetNewBehavior();
  EXPECT_TRUE(gun.animator->getBool("Shot"));
  EXPECT_EQ(gf::Log::count("Inside ELSE SetNewBehavior     Ammo.bulletCount > 0   ::::   Shot"), 1);
}

TEST_F(ControlTest, BehavioursWithoutARowAndChangesDuringHideAreNeverApplied) {
  ask(B::Sit);
  frames(2);
  EXPECT_EQ(listener->CurrentBehavior, B::None);
  EXPECT_EQ(playing(gun), "Idle");

  listener->CurrentBehavior = B::Hide;
  listener->NextBehavior = B::Run;
  frames(2);
  EXPECT_EQ(listener->CurrentBehavior, B::Hide);
  EXPECT_EQ(playing(gun), "Idle");
}

// A playing state is traced back to a behaviour through the rows, and the later match wins. With
// the added row the Walk state reads as AimingWalk: asking for AimingWalk changes nothing, while
// asking for Walk fires its trigger again although that state already plays.
TEST_F(ControlTest, OfTwoRowsNamingTheSameStateTheLaterOneIsWhatPlays) {
  PlayerBehaviorControl::structTrigger alias("AimingWalk", "Walk", B::AimingWalk);
  gun.control->Triggers.push_back(alias);
  ask(B::Walk);
  frames(2);
  ASSERT_EQ(playing(gun), "Walk");
  gf::Log::clear();
  ask(B::AimingWalk);
  gun.control->SetNewBehavior();
  EXPECT_EQ(gf::Log::count("SetNewBehavior"), 0) << "the playing state already reads as AimingWalk";
  ask(B::Walk);
  gun.control->SetNewBehavior();
  EXPECT_EQ(gf::Log::count("Inside ELSE SetNewBehavior     CurAnimator   ::::   AimingWalk"), 1);
  EXPECT_TRUE(gun.animator->getBool("Walk"));
}

// ---- the blocking window

struct WindowCase {
  float time;  // normalised time of the blocked reload
  bool applied;
};

class BlockingWindow : public ControlTest, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(BlockingWindow, LetsAChangeThroughOnlyLateInALoop) {
  gun.control->BlockedAnimation = {"Walk", "Recharge"};
  gun.ammo->bulletCount = 3;  // not full: the stop rules leave the reload be
  ask(B::Run);
  ASSERT_TRUE(gun.animator->play("Recharge", GetParam().time));
  gun.control->SetNewBehavior();
  EXPECT_EQ(gun.animator->getBool("Run"), GetParam().applied);
  EXPECT_EQ(listener->CurrentBehavior, GetParam().applied ? B::Run : B::None);
  const int lines = GetParam().applied ? 1 : 0;
  EXPECT_EQ(gf::Log::count("inside IF SetNewBehavior  RESET trigger  ::::   Recharge"), lines);
  EXPECT_EQ(gf::Log::count("inside IF SetNewBehavior   !nexTrigger.enableAmmo    ::::   Run"), lines);
}

// The position within the loop decides, not the total time: 1.85 is 0.85 into its second loop and
// passes like 0.85, while 1.5 and 2.3 are held because they are 0.5 and 0.3 into theirs. Changes
// open up somewhere between 0.79 and 0.85.
INSTANTIATE_TEST_SUITE_P(Times, BlockingWindow,
                         ::testing::Values(WindowCase{0.1f, false}, WindowCase{0.79f, false},
                                           WindowCase{0.85f, true}, WindowCase{0.95f, true},
                                           WindowCase{1.5f, false}, WindowCase{1.85f, true},
                                           WindowCase{2.3f, false}));

// The control remembers the block between calls. The first call after the switch to Walk still
// finds it set and applies nothing; the next one goes through.
TEST_F(ControlTest, LeavingABlockedAnimationHoldsOneFrameMore) {
  gun.control->BlockedAnimation = {"Recharge"};
  gun.ammo->bulletCount = 3;
  ask(B::Run);
  gun.animator->play("Recharge", 0.5f);
  gun.control->SetNewBehavior();
  ASSERT_FALSE(gun.animator->getBool("Run"));
  gun.animator->play("Walk");
  gun.control->SetNewBehavior();
  EXPECT_FALSE(gun.animator->getBool("Run")) << "the block set in the reload still holds";
  gun.control->SetNewBehavior();
  EXPECT_TRUE(gun.animator->getBool("Run"));
}

TEST_F(ControlTest, TheEmptyRowHasNoTriggerToReset) {
  // The index relies on the order of the Triggers table; if rows move, another behaviour loses its
  // row and the test no longer covers Get.
  gun.control->Triggers.erase(gun.control->Triggers.begin() + 9);  // Get has no row now
  gun.animator->play("Get");
  ask(B::Walk);
  gun.control->SetNewBehavior();
  EXPECT_TRUE(gun.animator->getBool("Walk"));
  EXPECT_EQ(gf::Log::count("Inside ELSE SetNewBehavior     CurAnimator   ::::   None"), 1);

  gun.control->BlockedAnimation = {"Recharge"};
  gun.animator->play("Get");
  gun.control->SetNewBehavior();
  EXPECT_EQ(gf::Log::count("RESET trigger"), 0)
      << "with blocked animations the reset says so only when it resets";
  EXPECT_EQ(gf::Log::count("has no parameter"), 0);
}

// ---- the stop rules

TEST_F(ControlTest, AShotThatFindsTheGunEmptyStopsAndTheListenerRests) {
  ask(B::Shot);
  frames(1);
  ASSERT_EQ(playing(gun), "Shot");
  gun.animator->setTrigger("AimingShot");
  gun.ammo->bulletCount = 0;
  // update runs by itself here, so the animator cannot use up the AimingShot trigger before the
  // check; its being false is the control's doing.
  gun.control->update();
  EXPECT_EQ(listener->CurrentBehavior, B::Idle);
  EXPECT_FALSE(gun.animator->getBool("AimingShot"));
}

struct ReloadCase {
  int bullets;
  bool stops;
};

class ReloadStop : public ControlTest, public ::testing::WithParamInterface<ReloadCase> {};

TEST_P(ReloadStop, AReloadStopsOnceTheGunIsFull) {
  gun.ammo->bulletCount = 0;
  ask(B::Recharge);
  frames(1);
  ASSERT_EQ(playing(gun), "Recharge");
  ASSERT_EQ(listener->CurrentBehavior, B::Recharge);
  // Set by hand so that the last check can tell a reset from a trigger that was merely used up
  // when the state began.
  gun.animator->setTrigger("Recharge");
  gun.ammo->bulletCount = GetParam().bullets;
  gun.control->update();
  EXPECT_EQ(listener->CurrentBehavior, GetParam().stops ? B::Idle : B::Recharge);
  EXPECT_EQ(gun.animator->getBool("Recharge"), !GetParam().stops);
}

INSTANTIATE_TEST_SUITE_P(Bullets, ReloadStop,
                         ::testing::Values(ReloadCase{0, false}, ReloadCase{9, false}, ReloadCase{10, true}));

}  // namespace
}  // namespace gf::game
