/*
 * Plays a small state machine frame by frame and checks the states, times and events that result.
 * figure() builds a fresh controller, animatorWith puts it on an object in the test world, and
 * world.step or run moves time on. Transitions are taken while a frame runs, so a test sets
 * parameters first, then steps, then reads the state. Animation events reach components on the
 * same object by operation name, which is why the helper components register their methods through
 * reflection.
 */
#include "AnimTestWorld.h"

#include <cmath>
#include <string>

namespace gf::test {
namespace {

// Counts the animation events that reach it.
class StepCounter : public Component {
  GF_COMPONENT(StepCounter, Component)
 public:
  int steps = 0;
  int lastArg = 0;
  int hits = 0;
  void OnStep() { ++steps; }
  void OnHit(int v) {
    ++hits;
    lastArg = v;
  }
  // An event names its operation as text, so a method left out of this list cannot be reached by
  // an event.
  static void reflect(ClassBuilder<StepCounter>& c) {
    c.op("OnStep", &StepCounter::OnStep).op("OnHit", &StepCounter::OnHit);
  }
};

// Destroys its own object from inside an event call, the hardest moment for the animator that is
// still handing out events.
class Dier : public Component {
  GF_COMPONENT(Dier, Component)
 public:
  void Die() { world().destroy(&gameObject()); }
  static void reflect(ClassBuilder<Dier>& c) { c.op("Die", &Dier::Die); }
};

// Idle (loops, 1 s) --Shot--> Shot (2 s, holds) --exit 1--> Idle;
// Idle --Speed>0.5, 0.5 s blend--> Walk (loops, 1 s) --Speed<0.5--> Idle;
// any state --Dead--> Dead (holds).
std::shared_ptr<AnimatorController> figure() {
  auto c = std::make_shared<AnimatorController>("Figure");
  c->addParameter("Shot", AnimatorParameterType::Trigger);
  c->addParameter("Reload", AnimatorParameterType::Trigger);
  c->addParameter("Dead", AnimatorParameterType::Trigger);
  c->addParameter("Speed", AnimatorParameterType::Float);
  // Defaults to 1, so Walk runs at its normal pace until a test changes the multiplier.
  c->addParameter("SpeedMultiplier", AnimatorParameterType::Float, 1);
  // States are numbered in the order they are added: Idle 0, Shot 1, Reload 2, Walk 3, Dead 4.
  // Tests attach events through these indices, so a new state belongs at the end.
  c->addState("Idle", 1, true);
  c->addState("Shot", 2, false);
  c->addState("Reload", 1, false);
  c->addState("Walk", 1, true).speedParameter = "SpeedMultiplier";
  c->addState("Dead", 1, false);
  c->addTransition("Idle", "Shot").conditions = {{"Shot", ConditionMode::If, 0}};
  // The reference is filled in before the next transition is added, so nothing depends on it
  // staying valid afterwards. An exit time of 1 means one full length of the state, here 2 s.
  auto& back = c->addTransition("Shot", "Idle");
  back.hasExitTime = true;
  back.exitTime = 1;
  c->addTransition("Shot", "Reload").conditions = {{"Reload", ConditionMode::If, 0}};
  auto& walk = c->addTransition("Idle", "Walk");
  walk.conditions = {{"Speed", ConditionMode::Greater, 0.5f}};
  walk.duration = 0.5f;
  // Speed at exactly 0.5 meets neither this condition nor the one into Walk, so the figure then
  // stays where it is.
  c->addTransition("Walk", "Idle").conditions = {{"Speed", ConditionMode::Less, 0.5f}};
  c->addAnyStateTransition("Dead").conditions = {{"Dead", ConditionMode::If, 0}};
  return c;
}

using AnimatorTest = AnimWorld;

TEST_F(AnimatorTest, StartsInTheDefaultStateUnderBothNames) {
  Animator& a = animatorWith(figure());
  const AnimatorStateInfo s = a.currentState(0);
  EXPECT_EQ(s.fullName, "BaseLayer.Idle");
  EXPECT_TRUE(s.isName("BaseLayer.Idle"));
  EXPECT_TRUE(s.isName("Idle"));
  EXPECT_FALSE(s.isName("BaseLayer.Walk"));
  EXPECT_FALSE(a.isInTransition(0));
  EXPECT_FALSE(a.nextState(0).valid());
  // The controller has no second layer, and asking for one yields an invalid state rather than a
  // failure.
  EXPECT_FALSE(a.currentState(1).valid());
}

TEST_F(AnimatorTest, TriggerStaysSetUntilATransitionConsumesIt) {
  Animator& a = animatorWith(figure());
  // No transition out of Idle uses "Reload": it waits.
  a.setTrigger("Reload");
  run(0.5f);
  EXPECT_TRUE(a.getBool("Reload"));
  EXPECT_TRUE(a.currentState().isName("Idle"));

  a.setTrigger("Shot");
  // One frame is enough, since this transition has no blend. Taking it is what clears the trigger.
  world.step(kFrame);
  EXPECT_TRUE(a.currentState().isName("Shot"));
  EXPECT_FALSE(a.getBool("Shot"));
  // Shot -> Reload now takes the waiting trigger.
  world.step(kFrame);
  EXPECT_TRUE(a.currentState().isName("Reload"));
  EXPECT_FALSE(a.getBool("Reload"));
}

TEST_F(AnimatorTest, ResetTriggerWithdrawsIt) {
  Animator& a = animatorWith(figure());
  a.setTrigger("Shot");
  a.resetTrigger("Shot");
  // Set and withdrawn before a frame ran, so no transition ever had the chance to see it.
  run(0.5f);
  EXPECT_TRUE(a.currentState().isName("Idle"));
}

// normalizedTime counts lengths of the state played so far, and phase is the position within the
// present one. Walk at multiplier 2 for 1.25 s covers 2.5 lengths of its 1 s, which leaves a phase
// of 0.5.
struct TimeCase {
  const char* state;
  float speedMultiplier;
  float seconds;
  float normalizedTime;
  float phase;
};

class NormalizedTime : public AnimWorld, public ::testing::WithParamInterface<TimeCase> {};

TEST_P(NormalizedTime, CountsLoopsAndGrowsPastOne) {
  const TimeCase& tc = GetParam();
  Animator& a = animatorWith(figure());
  a.setFloat("SpeedMultiplier", tc.speedMultiplier);
  // Walk with Speed 0 would go back to Idle, and Idle with Speed 1 would go on to Walk. Either
  // would spoil the timing.
  a.setFloat("Speed", std::string(tc.state) == "Walk" ? 1.f : 0.f);  // stay where we are
  a.play(tc.state);
  run(tc.seconds);
  const AnimatorStateInfo s = a.currentState();
  ASSERT_TRUE(s.isName(tc.state));
  EXPECT_NEAR(s.normalizedTime, tc.normalizedTime, 1e-4);
  EXPECT_NEAR(s.phase(), tc.phase, 1e-4);
}

// Dead does not loop: its normalizedTime still climbs to 2.5, but its phase stops at 1. Dead and
// Reload have no transitions of their own out of them, so Speed does not matter there.
INSTANTIATE_TEST_SUITE_P(Animator, NormalizedTime,
                         ::testing::Values(TimeCase{"Idle", 1, 2.5f, 2.5f, 0.5f},   // loops
                                           TimeCase{"Dead", 1, 2.5f, 2.5f, 1.f},    // holds its last frame
                                           TimeCase{"Walk", 2, 1.25f, 2.5f, 0.5f},  // speed parameter
                                           TimeCase{"Walk", 0, 1.f, 0.f, 0.f},  // parameter at 0 stands still
                                           TimeCase{"Reload", 1, 0.5f, 0.5f, 0.5f}));  // part way

TEST_F(AnimatorTest, ExitTimeLeavesAStateAfterItsLength) {
  Animator& a = animatorWith(figure());
  a.setTrigger("Shot");
  world.step(kFrame);
  // Shot was entered in the step above and lasts 2 s. After 1.9 s it is still short of its exit
  // time, and the next 0.15 s brings it to 2.05 s.
  run(1.9f);
  EXPECT_TRUE(a.currentState().isName("Shot"));
  run(0.15f);
  EXPECT_TRUE(a.currentState().isName("Idle"));
}

TEST_F(AnimatorTest, NextStateDuringABlend) {
  Animator& a = animatorWith(figure());
  a.setFloat("Speed", 1);
  world.step(kFrame);  // the transition starts here
  ASSERT_TRUE(a.isInTransition(0));
  run(0.2f);
  // During a blend the state being left remains the current one, and the target is reported as the
  // next one.
  EXPECT_TRUE(a.currentState(0).isName("Idle"));
  const AnimatorStateInfo next = a.nextState(0);
  EXPECT_EQ(next.fullName, "BaseLayer.Walk");
  EXPECT_NEAR(next.normalizedTime, 0.2f, 1e-4);
  // 0.2 s of a 0.5 s blend is 0.4.
  EXPECT_NEAR(a.transitionProgress(0), 0.4f, 1e-4);

  run(0.3f);  // 0.5 s blend done
  EXPECT_FALSE(a.isInTransition(0));
  EXPECT_TRUE(a.currentState(0).isName("Walk"));
  // Walk keeps the time it gathered during the blend, 0.5 s of a 1 s state, instead of starting
  // again when it becomes current.
  EXPECT_NEAR(a.currentState(0).normalizedTime, 0.5f, 1e-4);
  EXPECT_FALSE(a.nextState(0).valid());
}

struct FloatCase {
  float speed;
  const char* expected;
};
class FloatCondition : public AnimWorld, public ::testing::WithParamInterface<FloatCase> {};

TEST_P(FloatCondition, ChoosesByThreshold) {
  Animator& a = animatorWith(figure());
  a.setFloat("Speed", GetParam().speed);
  // Long enough for the 0.5 s blend to finish, so the current state is already the one that was
  // chosen.
  run(1.f);
  EXPECT_TRUE(a.currentState().isName(GetParam().expected)) << a.currentState().fullName;
}

// The middle case sits on the threshold itself and shows that Greater is strict.
INSTANTIATE_TEST_SUITE_P(Animator, FloatCondition,
                         ::testing::Values(FloatCase{0.f, "Idle"}, FloatCase{0.5f, "Idle"},
                                           FloatCase{0.6f, "Walk"}));

TEST_F(AnimatorTest, FloatConditionLeadsBackAgain) {
  Animator& a = animatorWith(figure());
  a.setFloat("Speed", 1);
  run(1.f);
  ASSERT_TRUE(a.currentState().isName("Walk"));
  a.setFloat("Speed", 0);
  // The way back has no blend, so a single frame completes it.
  world.step(kFrame);
  EXPECT_TRUE(a.currentState().isName("Idle"));
}

TEST_F(AnimatorTest, AnyStateTransitionReachesTargetFromEveryState) {
  for (const char* from : {"Idle", "Shot", "Walk"}) {
    // Each pass gets its own object and controller, so no trigger or state carries over from the
    // previous one.
    Animator& a = animatorWith(figure(), from);
    a.play(from);
    a.setTrigger("Dead");
    world.step(kFrame);
    EXPECT_TRUE(a.currentState().isName("Dead")) << "from " << from;
  }
}

TEST_F(AnimatorTest, AnyStateTransitionDoesNotRestartItsOwnTarget) {
  Animator& a = animatorWith(figure());
  a.setTrigger("Dead");
  world.step(kFrame);
  run(0.5f);
  a.setTrigger("Dead");
  world.step(kFrame);
  // 0.5 s of running plus one 0.05 s frame. A restart on the second trigger would have put the
  // time back near 0.
  EXPECT_NEAR(a.currentState().normalizedTime, 0.55f, 1e-4);
}

TEST_F(AnimatorTest, TimeScaleZeroFreezesTimeAndEvents) {
  auto c = figure();
  // An event holds a fraction of the state's length, an operation name and an argument. Fraction
  // 0.5 of Idle falls at 0.5 s, so 0.3 s before the freeze does not reach it, and 0.3 s after the
  // freeze passes it once.
  c->states[0].events.push_back({0.5f, "OnStep", {}});
  Animator& a = animatorWith(c);
  auto* counter = a.gameObject().addComponent<StepCounter>();
  run(0.3f);
  world.time().timeScale = 0;
  run(2.f);
  EXPECT_NEAR(a.currentState().normalizedTime, 0.3f, 1e-4);
  EXPECT_EQ(counter->steps, 0);
  world.time().timeScale = 1;
  run(0.3f);
  EXPECT_EQ(counter->steps, 1);
}

TEST_F(AnimatorTest, EventsFireOncePerLoopOfALoopingState) {
  auto c = figure();
  c->states[0].events.push_back({0.5f, "OnStep", {}});
  Animator& a = animatorWith(c);
  auto* counter = a.gameObject().addComponent<StepCounter>();
  run(3.2f);  // passes 0.5, 1.5 and 2.5
  EXPECT_EQ(counter->steps, 3);
}

TEST_F(AnimatorTest, EventsFireOnceInAStateThatHolds) {
  auto c = figure();
  // Dead holds, so its time passes the fraction once and never comes round again, even over five
  // lengths. The integer argument is handed on to OnHit.
  c->states[4].events.push_back({0.5f, "OnHit", Value{7}});
  Animator& a = animatorWith(c);
  auto* counter = a.gameObject().addComponent<StepCounter>();
  a.play("Dead");
  run(5.f);
  EXPECT_EQ(counter->hits, 1);
  EXPECT_EQ(counter->lastArg, 7);
}

TEST_F(AnimatorTest, EventAtTheStartFiresOnEntry) {
  auto c = figure();
  c->states[1].events.push_back({0.f, "OnStep", {}});
  Animator& a = animatorWith(c);
  auto* counter = a.gameObject().addComponent<StepCounter>();
  a.setTrigger("Shot");
  world.step(kFrame);
  EXPECT_EQ(counter->steps, 0);  // entered at the end of this frame
  // The first frame spent in the state has to count its starting point as passed, or an event at
  // fraction 0 would never fire.
  world.step(kFrame);
  EXPECT_EQ(counter->steps, 1);
  run(1.f);
  EXPECT_EQ(counter->steps, 1);
}

TEST_F(AnimatorTest, EventWithoutAnOperationIsLoggedOnceAndSkipped) {
  auto c = figure();
  c->states[0].events.push_back({0.5f, "OnMissing", {}});
  animatorWith(c);
  run(3.2f);
  // Idle passes the event three times in 3.2 s, yet the missing operation is logged a single time.
  EXPECT_EQ(Log::count("'OnMissing'"), 1);
}

TEST_F(AnimatorTest, EventHandlerMayDestroyTheAnimatedObject) {
  auto c = figure();
  c->states[0].events.push_back({0.2f, "Die", {}});
  // This second event falls at the same moment, so it is still due when Die has already destroyed
  // the object. The reference to the animator must not be used after the run.
  c->states[0].events.push_back({0.2f, "OnStep", {}});
  Animator& a = animatorWith(c);
  a.gameObject().addComponent<Dier>();
  run(0.5f);
  EXPECT_EQ(world.find("Figure"), nullptr);
}

TEST_F(AnimatorTest, ReenablingRestartsUnlessTheStateIsKept) {
  for (bool keep : {false, true}) {
    Animator& a = animatorWith(figure(), keep ? "Kept" : "Restarted");
    a.keepStateOnDisable = keep;
    a.play("Walk");
    // Keeps Walk from going back to Idle, so that a change of state can come only from disabling
    // and enabling.
    a.setFloat("Speed", 1);
    a.setFloat("SpeedMultiplier", 3);
    run(0.5f);
    a.gameObject().setActive(false);
    a.gameObject().setActive(true);
    // Read without another step: the reset takes effect while the object is switched off and on.
    // It covers the parameters as well as the state, so the multiplier falls back to its default
    // of 1.
    EXPECT_EQ(a.currentState().isName("Walk"), keep);
    EXPECT_EQ(a.getFloat("SpeedMultiplier"), keep ? 3.f : 1.f);
  }
}

TEST_F(AnimatorTest, UnknownNamesAreLoggedAndChangeNothing) {
  Animator& a = animatorWith(figure());
  a.setTrigger("Nope");
  // Repeated on purpose: the same unknown name is logged once.
  a.setTrigger("Nope");
  EXPECT_FALSE(a.play("Nowhere"));
  a.setTrigger("Speed");  // a float, not a trigger
  run(0.2f);
  EXPECT_TRUE(a.currentState().isName("Idle"));
  EXPECT_EQ(Log::count("no parameter 'Nope'"), 1);
  EXPECT_EQ(Log::count("no state 'Nowhere'"), 1);
  EXPECT_EQ(Log::count("'Speed' does not suit SetTrigger"), 1);
}

TEST_F(AnimatorTest, InvalidControllerIsReportedAndPlaysNothing) {
  auto c = figure();
  // One transition to a missing state makes the whole controller unusable, so not even Idle is
  // entered.
  c->addTransition("Idle", "Ghost").conditions = {{"Shot", ConditionMode::If, 0}};
  Animator& a = animatorWith(c);
  run(0.2f);
  EXPECT_FALSE(a.currentState().valid());
  EXPECT_EQ(Log::count("no state 'Ghost'"), 1);
}

TEST_F(AnimatorTest, WithoutControllerQueriesAreEmpty) {
  Animator& a = animatorWith(nullptr);
  a.setTrigger("Shot");
  run(0.2f);
  EXPECT_FALSE(a.currentState().valid());
  EXPECT_FALSE(a.currentState().isName(""));
  // Both the trigger call and the frames run without a controller, but they share one log line.
  EXPECT_EQ(Log::count("has no usable controller"), 1);
}

TEST_F(AnimatorTest, ReflectedForTheScenarioRunner) {
  Animator& a = animatorWith(figure());
  const TypeInfo& t = a.type();
  Value r;
  std::string error;
  // Arguments travel as Values and are converted to the types of the real method. The call reports
  // failure by returning false and filling in the error text.
  ASSERT_TRUE(t.findOp("SetFloat")->invoke(&a, {Value{std::string("Speed")}, Value{1.f}}, r, error)) << error;
  run(1.f);
  EXPECT_EQ(formatValue(t.findField("state")->get(&a)), "\"BaseLayer.Walk\"");
  EXPECT_EQ(formatValue(t.findField("inTransition")->get(&a)), "false");
  // The first 0.05 s frame starts the blend with Walk at 0, and the remaining 0.95 s of the run
  // advance it.
  EXPECT_EQ(formatValue(t.findField("normalizedTime")->get(&a)), "0.95");
  ASSERT_TRUE(t.findOp("GetFloat")->invoke(&a, {Value{std::string("Speed")}}, r, error));
  EXPECT_EQ(formatValue(r), "1");
  ASSERT_TRUE(t.findOp("SetTrigger")->invoke(&a, {Value{std::string("Dead")}}, r, error));
  // Parameters are listed in the order they were added. Dead still reads true because no frame has
  // run since it was set.
  EXPECT_EQ(formatValue(t.findField("parameters")->get(&a)),
            "\"Shot=false Reload=false Dead=true Speed=1 SpeedMultiplier=1\"");
}

TEST_F(AnimatorTest, ClonesShareTheControllerAndStartFresh) {
  GameObject& tpl = world.createTemplate("Zombie");
  auto* a = tpl.addComponent<Animator>();
  a->controller = figure();
  a->speed = 2;
  GameObject* clone = world.instantiate(tpl);
  auto* b = clone->getComponent<Animator>();
  ASSERT_NE(b, nullptr);
  // The clone points to the same controller object, while playing time belongs to each animator.
  EXPECT_EQ(b->controller, a->controller);
  EXPECT_EQ(b->speed, 2);
  run(0.25f);
  // 0.25 s at speed 2 is half of the 1 s Idle state.
  EXPECT_NEAR(b->currentState().normalizedTime, 0.5f, 1e-4);
  EXPECT_NEAR(a->currentState().normalizedTime, 0.f, 1e-6);  // templates are inert
}

}  // namespace
}  // namespace gf::test
