/*
 * Checks the rules an owner can hang on a controller: a canAct callback set directly, and shared
 * CharacterRules whose bind installs one on each clone of a template. The callbacks are asked
 * again while the world runs, so changing what they look at takes effect in mid-test.
 */
#include "CharacterFixture.h"

#include "platform/core/Log.h"

#include <memory>

namespace character_test {
namespace {

class Hooks : public CharacterFixture {};

TEST_F(Hooks, ACharacterThatMayNotActNeitherLooksMovesNorJumps) {
  ground();
  auto& p = walker();
  bool alive = true;
  auto& c = controller(p);
  // Captured by reference, so clearing alive below stops the character without touching the
  // controller again.
  c.canAct = [&alive] { return alive; };
  input.setAxis("Movement", 0, 1);
  seconds(0.5f);
  // Proves the character was really walking, so that the stillness checked later is down to
  // canAct.
  ASSERT_GT(c.speedCur, 1);
  alive = false;
  c.speedCur = -1;  // a step that ran would refresh it
  input.setAxis("Camera", 10, 10);
  input.press("Jump");
  const glm::quat facing = p.transform().rotation();
  seconds(0.5f);
  EXPECT_FLOAT_EQ(c.speedCur, -1);
  EXPECT_FALSE(c.jumpRequested());
  EXPECT_FALSE(c.m_Jumping);
  EXPECT_EQ(p.transform().rotation(), facing);
  EXPECT_FLOAT_EQ(c.pitch(), 0);
  const float z = p.transform().position().z;
  seconds(1);
  EXPECT_NEAR(p.transform().position().z, z, 0.3f) << "no more pushes; the body only coasts to a halt";
}

TEST_F(Hooks, RulesOnATemplateBindEveryCloneToItsOwnObject) {
  ground();
  auto& tpl = world.createTemplate("Hero");
  buildWalker(world, tpl);
  auto rules = std::make_shared<gf::CharacterRules>("hero rules");
  int binds = 0;
  rules->bind = [&binds](gf::FirstPersonController& c) {
    ++binds;
    // Each clone's callback keeps a reference to its own object and reads the name when called,
    // not when bound.
    gf::ObjRef self(c.gameObject());
    c.canAct = [self] { return self && self->name == "Hero(Clone)"; };
  };
  controller(tpl).rules = rules;
  gf::GameObject* a = world.instantiate(tpl, {0, 0, 0}, glm::quat(1, 0, 0, 0));
  gf::GameObject* b = world.instantiate(tpl, {5, 0, 0}, glm::quat(1, 0, 0, 0));
  // Breaks the name test for this clone alone. Both share the same rules and the same input, so
  // only their own objects can make them differ.
  b->name = "Renamed";
  input.setAxis("Movement", 0, 1);
  seconds(1);
  EXPECT_EQ(binds, 2);
  EXPECT_GT(a->transform().position().z, 2) << "allowed by its own object";
  EXPECT_NEAR(b->transform().position().z, 0, 1e-3f) << "held back by its own object";
  EXPECT_EQ(controller(*a).cam.get(), a->transform().find("Eyes")->gameObject().getComponent<gf::Camera>())
      << "references point into the clone";
}

}  // namespace
}  // namespace character_test
