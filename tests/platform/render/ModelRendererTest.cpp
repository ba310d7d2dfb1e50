/*
 * Checks which clip a model shows, how far into it the model is, and where attached objects end
 * up. Each test builds a small scene in a fresh world, gives it the two-part hinge model and
 * advances time in fixed steps. It then compares the state and time the renderer reports with the
 * angle read from its part matrices. The state comes from an animator, a clip player or the
 * renderer's own fields, depending on the test.
 */
#include "platform/anim/Animation.h"
#include "platform/anim/AnimationService.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/ModelAttachment.h"
#include "platform/render/ModelRenderer.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

namespace gf {
namespace {

// A hinge whose "lower" part bends 0° standing, 90° striking.
std::shared_ptr<ModelDef> hinge() {
  std::string error;
  // Strike is keyed from 0 to 90 degrees over times 0 to 1, so the bend is the clip time times 90:
  // at 0.2 it is 18 degrees. It does not loop, so it can be held at its end.
  auto m = ModelDef::parse(R"({
    "parts": [{"name": "upper"}, {"name": "lower", "parent": "upper", "joint": [0, -1, 0]}],
    "clips": {"Stand": {"keys": [{"t": 0, "joints": {"lower": [0, 0, 0]}}]},
              "Strike": {"loop": false, "keys": [{"t": 0, "joints": {"lower": [0, 0, 0]}},
                                                 {"t": 1, "joints": {"lower": [90, 0, 0]}}]}},
    "fallback": "Stand"})",
                           error);
  // ASSERT_TRUE needs a function returning void, so a failed parse is only recorded here and the
  // null model still goes back to the caller.
  EXPECT_TRUE(m) << error;
  return m;
}

// Index 1 is "lower", the second part listed in the model. The mat3 cast drops the translation,
// and the angle has no sign, so this tells how far the limb bends but not which way.
float bend(const ModelRenderer& r) {
  const glm::mat4& m = r.partMatrices().at(1);
  return glm::degrees(glm::angle(glm::quat_cast(glm::mat3(m))));
}

class ModelRendererTest : public testing::Test {
 protected:
  void step(int frames) {
    for (int i = 0; i < frames; ++i) world.step(0.1f);
  }
  World world;
};

TEST_F(ModelRendererTest, FollowsTheAnimatorsStateAndTime) {
  world.addService<AnimationService>();
  std::string error;
  auto controller = AnimatorController::fromJson(R"({
    "defaultState": "Stand",
    "parameters": [{"name": "Attack", "type": "trigger"}],
    "states": [{"name": "Stand", "length": 1, "loop": true}, {"name": "Strike", "length": 1}],
    "transitions": [{"from": "Stand", "to": "Strike", "duration": 0,
                     "conditions": [{"parameter": "Attack", "mode": "if"}]}]})",
                                                 error);
  ASSERT_TRUE(controller) << error;
  GameObject& zombie = world.createObject("Zombie");
  auto* animator = zombie.addComponent<Animator>();
  animator->controller = controller;
  GameObject& body = world.createObject("Body", &zombie);  // the animator may sit on a parent
  auto* renderer = body.addComponent<ModelRenderer>();
  renderer->model = hinge();
  // With a blend running, the pose would be a mix of two clips and the bend would not equal the
  // time times 90.
  renderer->blendSeconds = 0;
  step(2);
  EXPECT_EQ(renderer->playingState(), "BaseLayer.Stand");
  animator->setTrigger("Attack");
  step(6);
  EXPECT_EQ(renderer->playingState(), "BaseLayer.Strike");
  EXPECT_NEAR(bend(*renderer), renderer->playingTime() * 90, 1.f);
  EXPECT_GT(renderer->playingTime(), 0.3f);
}

TEST_F(ModelRendererTest, FollowsTheNextAnimatorOnItsObjectOnceTheFirstGoes) {
  world.addService<AnimationService>();
  // These controllers have no transitions, so each stays in its default state, and a change in the
  // playing state must come from a change of animator.
  auto startingIn = [](const char* state) {
    std::string error;
    auto c = AnimatorController::fromJson(std::string(R"({"defaultState": ")") + state + R"(",
      "states": [{"name": "Stand", "length": 1, "loop": true}, {"name": "Strike", "length": 1}]})",
                                          error);
    EXPECT_TRUE(c) << error;
    return c;
  };
  GameObject& zombie = world.createObject("Zombie");
  auto* first = zombie.addComponent<Animator>();
  first->controller = startingIn("Stand");
  auto* renderer = zombie.addComponent<ModelRenderer>();
  renderer->model = hinge();
  step(2);
  EXPECT_EQ(renderer->playingState(), "BaseLayer.Stand");
  zombie.addComponent<Animator>()->controller = startingIn("Strike");
  step(1);
  EXPECT_EQ(renderer->playingState(), "BaseLayer.Stand") << "the first animator drives it while it lives";
  world.destroy(first);
  step(1);
  EXPECT_EQ(renderer->playingState(), "BaseLayer.Strike");
}

TEST_F(ModelRendererTest, AnAttachedObjectRidesOnItsPart) {
  GameObject& figure = world.createObject("Figure");
  figure.transform().setPosition({5, 0, 0});
  auto* renderer = figure.addComponent<ModelRenderer>();
  renderer->model = hinge();
  renderer->blendSeconds = 0;
  renderer->state = "Strike";
  renderer->cycleSeconds = 1;
  GameObject& held = world.createObject("Held", &figure);
  auto* attachment = held.addComponent<ModelAttachment>();
  attachment->part = "lower";
  attachment->position = {0, -1, 0};  // at the end of the lower limb
  step(1);
  // Pose first, then follow: the attachment has to read the part's place after the new pose is
  // set.
  renderer->poseNow("Strike", 1);  // bent 90 degrees forward
  attachment->follow();
  // The hinge is 1 m below the figure; bent fully, the limb's end points along +z or -z.
  const glm::vec3 p = held.transform().position();
  // The figure is at x = 5 with the hinge at y = -1. Turning the offset (0, -1, 0) by 90 degrees
  // about x leaves only z, so y stays -1.
  EXPECT_NEAR(p.x, 5, 1e-4f);
  EXPECT_NEAR(p.y, -1, 1e-4f);
  EXPECT_NEAR(std::abs(p.z), 1, 1e-4f);
  renderer->poseNow("Strike", 0);  // straight
  attachment->follow();
  EXPECT_NEAR(glm::distance(held.transform().position(), glm::vec3(5, -2, 0)), 0, 1e-4f);
}

TEST_F(ModelRendererTest, AnAttachmentToAMissingPartSaysSoOnceAndStaysPut) {
  GameObject& figure = world.createObject("Figure");
  figure.addComponent<ModelRenderer>()->model = hinge();
  GameObject& held = world.createObject("Held", &figure);
  held.transform().localPosition = {1, 2, 3};
  held.addComponent<ModelAttachment>()->part = "tail";
  // Cleared so that the count covers just the three frames below.
  Log::clear();
  step(3);
  EXPECT_EQ(Log::count("no model above it has a part 'tail'"), 1);
  EXPECT_EQ(held.transform().localPosition, glm::vec3(1, 2, 3));
}

TEST_F(ModelRendererTest, FollowsTheClipPlayerToo) {
  world.addService<AnimationService>();
  GameObject& g = world.createObject("Door");
  auto* player = g.addComponent<Animation>();
  player->addClip("Strike", 2);
  auto* r = g.addComponent<ModelRenderer>();
  r->model = hinge();
  r->blendSeconds = 0;
  ASSERT_TRUE(player->play("Strike"));
  step(5);
  // The clip player's state is the bare clip name, without the "BaseLayer." prefix seen with an
  // animator.
  EXPECT_EQ(r->playingState(), "Strike");
  EXPECT_NEAR(bend(*r), r->playingTime() * 90, 1.f);
  EXPECT_GT(r->playingTime(), 0.1f);
}

TEST_F(ModelRendererTest, OnItsOwnANewStateStartsFromItsBeginning) {
  GameObject& g = world.createObject("Figure");
  auto* r = g.addComponent<ModelRenderer>();
  r->model = hinge();
  r->state = "Stand";
  r->blendSeconds = 0;
  // If this time carried over, the strike would already be past its end and show 90 degrees.
  step(30);  // three seconds of standing
  r->state = "Strike";
  r->cycleSeconds = 2;
  step(5);
  EXPECT_EQ(r->playingState(), "Strike");
  // Five frames make 0.5 s, but the frame that first sees the new state shows it at time 0, which
  // leaves 0.4 s.
  EXPECT_NEAR(r->playingTime(), 0.2f, 1e-3f);  // 0.4 s of a 2 s strike
  EXPECT_NEAR(bend(*r), 18, 0.5f);
}

TEST_F(ModelRendererTest, ChangingStateBlendsFromThePoseItWasIn) {
  GameObject& g = world.createObject("Figure");
  auto* r = g.addComponent<ModelRenderer>();
  r->model = hinge();
  r->state = "Strike";
  r->cycleSeconds = 0.5f;
  r->blendSeconds = 0.4f;
  // One second outlasts both the 0.5 s strike and the 0.4 s blend.
  step(10);
  ASSERT_NEAR(bend(*r), 90, 0.5f);  // the strike is held at its end
  r->state = "Stand";
  step(2);  // halfway through the blend
  EXPECT_NEAR(bend(*r), 45, 2.f);
  // Five frames since the change make 0.5 s, past the 0.4 s blend, so only Stand is left.
  step(3);
  EXPECT_NEAR(bend(*r), 0, 0.5f);
}

}  // namespace
}  // namespace gf
