/*
 * Checks the component that plays clips by name: starting, looping, stopping, playing on its own
 * and reporting missing clips. The tests set or register clips on a fresh component, start one and
 * advance the world with run(), which works in frames of 0.05 s. Progress is then read from the
 * component's time and playing name.
 */
#include "AnimTestWorld.h"

#include "platform/anim/Animation.h"

namespace gf::test {
namespace {

using AnimationTest = AnimWorld;

TEST_F(AnimationTest, PlaysADefaultClipRegisteredUnderAnotherName) {
  // The level map's pulse: add the player, set the clip, register it under a
  // second name, play.
  auto pulse = std::make_shared<AnimationClip>("Pulse", 1.f, true);
  auto* anim = world.createObject("7").addComponent<Animation>();
  anim->clip = pulse;
  anim->addClip(pulse, "PlayBtn_Zoom_in_out");
  ASSERT_TRUE(anim->play());
  run(2.5f);
  EXPECT_TRUE(anim->isPlaying());
  EXPECT_EQ(anim->playingName(), "Pulse");
  // 2.5 s of a looping 1 s clip wrap to a time of 0.5, while the normalized time keeps counting
  // the loops.
  EXPECT_NEAR(anim->time(), 0.5f, 1e-4);
  EXPECT_NEAR(anim->normalizedTime(), 2.5f, 1e-4);
  EXPECT_EQ(anim->getClip("PlayBtn_Zoom_in_out"), pulse);
}

TEST_F(AnimationTest, NonLoopingClipStopsAndHoldsItsEnd) {
  auto* anim = world.createObject("Door").addComponent<Animation>();
  anim->addClip("Open", 1.f);
  ASSERT_TRUE(anim->play("Open"));
  run(0.5f);
  EXPECT_TRUE(anim->isPlaying("Open"));
  // This makes 1.5 s in all; the time is held at the clip's length of 1 s.
  run(1.f);
  EXPECT_FALSE(anim->isPlaying());
  EXPECT_FLOAT_EQ(anim->time(), 1.f);
  // The figure keeps the last frame of what it played.
  EXPECT_EQ(formatValue(anim->type().findField("playingName")->get(anim)), "\"Open\"");
  anim->stop();
  EXPECT_EQ(anim->playingName(), "");
}

TEST_F(AnimationTest, PlaysAutomaticallyWhenEnabledWithAClip) {
  GameObject& tpl = world.createTemplate("Blink");
  auto* a = tpl.addComponent<Animation>();
  a->clip = std::make_shared<AnimationClip>("Blink", 1.f, true);
  auto* clone = world.instantiate(tpl)->getComponent<Animation>();
  // The clone plays without a call to play(), but the template it came from stays still.
  EXPECT_TRUE(clone->isPlaying());
  EXPECT_FALSE(a->isPlaying());
}

TEST_F(AnimationTest, MissingClipsAreReported) {
  auto* anim = world.createObject("Empty").addComponent<Animation>();
  EXPECT_FALSE(anim->play());
  EXPECT_FALSE(anim->play("Nothing"));
  EXPECT_EQ(Log::count("has no clip to play"), 1);
  EXPECT_EQ(Log::count("no clip named 'Nothing'"), 1);
}

TEST_F(AnimationTest, FrozenByTimeScaleZero) {
  auto* anim = world.createObject("Spin").addComponent<Animation>();
  anim->addClip("Spin", 2.f, true);
  anim->play("Spin");
  run(0.5f);
  world.time().timeScale = 0;
  run(1.f);
  EXPECT_NEAR(anim->time(), 0.5f, 1e-4);
}

}  // namespace
}  // namespace gf::test
