/*
 * Checks that sounds and particle effects start and stop at the right points of an enemy's
 * animation. Tests place the animator at a chosen time, counted in cycles so that 1.3 is 0.3 into
 * the second pass, then run one pass of the component by hand and look at the audio source or
 * particle system. Looping states must repeat their cue in each cycle, while one-shot states give
 * it on the first pass only.
 */
#include "EnemyWorld.h"
#include "game/enemies/EnemyHealth.h"
#include "game/enemies/EnemyPlayPartEffect.h"
#include "game/enemies/EnemyPlaySound.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/particles/ParticleSystem.h"

#include <memory>
#include <vector>

namespace gf::game {
namespace {

// A looping walk and a one-shot strike, one second a cycle; the tests set
// the play position by hand and run the components' passes themselves.
class EnemyFxTest : public testing::EnemyWorld {
 protected:
  EnemyFxTest() {
    enemy = &world.createObject("Enemy");
    auto controller = std::make_shared<gf::AnimatorController>("Fx");
    controller->addState("Walk", 1, true);
    controller->addState("Strike", 1, false);
    controller->addState("Dead", 1, false);
    animator = enemy->addComponent<gf::Animator>();
    animator->controller = controller;
    health = enemy->addComponent<EnemyHealth>();
  }

  gf::AudioSource* source() {
    auto* s = world.createObject("Voice", enemy).addComponent<gf::AudioSource>();
    s->clip =
        std::make_shared<gf::AudioClip>("voice", 1, std::vector<float>(gf::AudioClip::kSampleRate, 0.1f));
    return s;
  }
  gf::ParticleSystem* system() {
    auto* p = world.createObject("Fx", enemy).addComponent<gf::ParticleSystem>();
    // It played on being added, before it could be told not to.
    p->playOnAwake = false;
    // Stopped and emptied, so any emission a test sees was started by the component under test.
    p->stop();
    p->clear();
    return p;
  }

  gf::GameObject* enemy;
  gf::Animator* animator;
  EnemyHealth* health;
};

// Steps of 0.02 of a cycle through `state` from `from` to `to`; how many of
// them start the sound.
int startsOver(EnemyPlaySound& sounds, gf::AudioSource& voice, gf::Animator& animator, const char* state,
               float from, float to) {
  int starts = 0;
  for (float t = from; t < to; t += 0.02f) {
    animator.play(state, t);
    sounds.PlaySound();
    if (voice.isPlaying()) ++starts;
    // Stopping the voice after each step makes isPlaying at the next one mean a fresh start. The
    // sound window is a tenth of a cycle, about five steps of 0.02, so a component that started
    // the sound on each pass inside it would be counted several times per cycle.
    voice.stop();
  }
  return starts;
}

TEST(EnemySoundWindow, IsTheTenthOfACycleAfterThePoint) {
  struct Row {
    float t, p;
    bool in;
  };
  for (const Row& r :
       {Row{0.49f, 0.5f, false}, Row{0.5f, 0.5f, true}, Row{0.59f, 0.5f, true}, Row{0.61f, 0.5f, false},
        Row{3.55f, 0.5f, true}, Row{3.45f, 0.5f, false}, Row{2.95f, 0.9f, true}})
    EXPECT_EQ(EnemyPlaySound::inWindow(r.t, r.p), r.in) << r.t << " / " << r.p;
}

TEST_F(EnemyFxTest, ALoopingStepSoundsOnceInEveryCycleAndAOneShotOnlyOnItsFirstPass) {
  gf::AudioSource* step = source();
  gf::AudioSource* blow = source();
  auto* sounds = enemy->addComponent<EnemyPlaySound>();
  // Entries name a state with its layer in front, while the tests play it by its bare name.
  sounds->animList = {{"BaseLayer.Walk", 0.5f, step}, {"BaseLayer.Strike", 0.3f, blow}};
  // One frame lets the components start before their passes are driven by hand.
  frames(1);
  EXPECT_EQ(startsOver(*sounds, *step, *animator, "Walk", 0, 3), 3) << "once in each of three cycles";
  EXPECT_EQ(startsOver(*sounds, *blow, *animator, "Strike", 0, 3), 1) << "not while it holds its last frame";
  // The previous run left Strike near time 3, so going back to 0 is what marks a new entry,
  // although the state never changed.
  EXPECT_EQ(startsOver(*sounds, *blow, *animator, "Strike", 0, 1), 1) << "a strike entered anew sounds again";
}

TEST_F(EnemyFxTest, TheSoundSwitchSilencesTheEnemy) {
  gf::AudioSource* step = source();
  auto* sounds = enemy->addComponent<EnemyPlaySound>();
  sounds->animList = {{"BaseLayer.Walk", 0.5f, step}};
  frames(1);
  // The switch is changed after the component has started and no frame follows, so PlaySound has
  // to honour the current setting on its own.
  prefs().setInt("Sound", 0);
  EXPECT_EQ(startsOver(*sounds, *step, *animator, "Walk", 0, 2), 0);
  prefs().setInt("Sound", 1);
  EXPECT_EQ(startsOver(*sounds, *step, *animator, "Walk", 0, 2), 2);
}

class EnemyEffectTest : public EnemyFxTest {
 protected:
  EnemyEffectTest() {
    fire = system();
    effects = enemy->addComponent<EnemyPlayPartEffect>();
    effects->animator = animator;
    effects->EnmHealth = health;
    // Both entries drive the same particle system, so the entry whose state is not playing must
    // not stop what the other one has started. Each plays from 0.2 to 0.8 of a cycle.
    effects->animList = {{"BaseLayer.Walk", 0.2f, 0.8f, fire}, {"BaseLayer.Strike", 0.2f, 0.8f, fire}};
    frames(1);
  }
  bool emittingAt(const char* state, float t) {
    animator->play(state, t);
    effects->fixedUpdate();
    return fire->isEmitting();
  }

  gf::ParticleSystem* fire;
  EnemyPlayPartEffect* effects;
};

TEST_F(EnemyEffectTest, ALoopingBreathPlaysFromItsStartToItsStopInEveryCycle) {
  struct Row {
    float t;
    bool emitting;
  };
  // Times past 1 wrap: 1.1 is 0.1 into its cycle and still before the start, 1.25 is inside, 1.9
  // is past the stop, and 2.5 is inside again.
  for (const Row& r : {Row{0.1f, false}, Row{0.3f, true}, Row{0.7f, true}, Row{0.85f, false},
                       Row{1.1f, false}, Row{1.25f, true}, Row{1.9f, false}, Row{2.5f, true}})
    EXPECT_EQ(emittingAt("Walk", r.t), r.emitting) << "at " << r.t;
  EXPECT_EQ(effects->nI, 2);
}

TEST_F(EnemyEffectTest, AOneShotPlaysOnItsFirstPassOnly) {
  struct Row {
    float t;
    bool emitting;
  };
  // 0.8 is already off, so the stop point is not part of the span. 1.3 and 1.5 would be inside it
  // if a one-shot's time wrapped as a loop's does.
  for (const Row& r :
       {Row{0.1f, false}, Row{0.3f, true}, Row{0.8f, false}, Row{1.3f, false}, Row{1.5f, false}})
    EXPECT_EQ(emittingAt("Strike", r.t), r.emitting) << "at " << r.t;
}

TEST_F(EnemyEffectTest, AnEffectCutShortByAnotherAnimationStops) {
  EXPECT_TRUE(emittingAt("Walk", 0.5f));
  // Dead has no entry in animList, so the stop has to come from the Walk entry finding its state
  // gone.
  EXPECT_FALSE(emittingAt("Dead", 0.1f)) << "the breath does not burn on after the walk gave way";
}

TEST_F(EnemyEffectTest, DeathStopsEveryEffectForGood) {
  EXPECT_TRUE(emittingAt("Walk", 0.3f));
  health->health = 0;
  EXPECT_FALSE(emittingAt("Walk", 0.4f));
  EXPECT_TRUE(effects->EnemyDeath);
  // Both this time and the Strike below fall inside their spans, so death alone keeps the effect
  // off.
  EXPECT_FALSE(emittingAt("Walk", 1.3f)) << "nothing plays after death";
  EXPECT_FALSE(emittingAt("Strike", 0.3f));
}

}  // namespace
}  // namespace gf::game
