/*
 * Checks that an enemy's strike volume is enabled only between the opening and the end of a swing.
 * OpenStrike and CloseStrike are called by hand while the animator is in a chosen state, and
 * fixedUpdate is the pass that compares that state with the one the strike began in.
 */
#include "game/enemies/EnemyStrikeWindow.h"

#include "EnemyWorld.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/physics/SphereCollider.h"

#include <memory>

namespace gf::game {
namespace {

class StrikeWindowTest : public testing::EnemyWorld {
 protected:
  StrikeWindowTest() {
    gf::GameObject& enemy = world.createObject("Enemy");
    auto controller = std::make_shared<gf::AnimatorController>("Strikes");
    controller->addState("Walk", 1, true);
    controller->addState("Attack1", 1, false);
    animator = enemy.addComponent<gf::Animator>();
    animator->controller = controller;
    volume = world.createObject("Strike", &enemy).addComponent<gf::SphereCollider>();
    volume->isTrigger = true;
    window = enemy.addComponent<EnemyStrikeWindow>();
    window->volumes = {volume};
    // The first frame starts the window, and the tests rely on the volume being disabled from then
    // on.
    frames(1);
  }

  gf::Animator* animator;
  gf::SphereCollider* volume;
  EnemyStrikeWindow* window;
};

TEST_F(StrikeWindowTest, TheVolumeIsArmedOnlyForTheSwing) {
  EXPECT_FALSE(volume->enabled()) << "closed until a swing opens it";
  animator->play("Attack1", 0.35f);
  window->OpenStrike();
  EXPECT_TRUE(volume->enabled());
  window->fixedUpdate();
  EXPECT_TRUE(volume->enabled()) << "open while its strike plays";
  window->CloseStrike();
  EXPECT_FALSE(volume->enabled());
}

// CloseStrike is never called here: once Walk has replaced Attack1, the fixed pass alone must
// disable the volume and end the open state.
TEST_F(StrikeWindowTest, ASwingCutShortClosesWithItsState) {
  animator->play("Attack1", 0.35f);
  window->OpenStrike();
  animator->play("Walk");
  window->fixedUpdate();
  EXPECT_FALSE(volume->enabled());
  EXPECT_FALSE(window->isOpen());
}

}  // namespace
}  // namespace gf::game
