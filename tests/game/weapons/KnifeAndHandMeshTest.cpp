/*
 * Checks when a knife blade does damage and when a grenade in the hand is shown, both decided by
 * the state and normalised time of the arms' animation. ArmsTest supplies an animator with three
 * looping states and a switched-off PlayerBehaviorControl whose fields are filled by hand.
 * KnifeTest moves a trigger volume in and out of an enemy and reads the health lost; HandMeshTest
 * puts the animator at a chosen time and reads whether the mesh is active. In normalised time the
 * whole part counts loops and the fraction is the place within the loop, so 1.3 is 0.3 into the
 * second.
 */
#include "game/weapons/KnockWithKnife.h"
#include "game/weapons/PlayerHideGranade.h"

#include "ExplosivesWorld.h"
#include "game/common/WeaponAmmo.h"
#include "game/player/PlayerBehaviorControl.h"
#include "platform/anim/Animator.h"

namespace gf::game {
namespace {

// A weapon model whose control is set by hand: its own rules stay switched
// off, and the animation stands wherever a test puts it.
class ArmsTest : public testing::ExplosivesWorld {
 protected:
  ArmsTest() {
    auto controller = std::make_shared<gf::AnimatorController>("Arms");
    controller->addState("Idle", 1, true);
    controller->addState("Stab", 0.8f, true);
    controller->addState("Throw", 1, true);
    weapon = &world.createObject("Weapon");
    animator = weapon->addComponent<gf::Animator>();
    animator->controller = controller;
    ammo = weapon->addComponent<WeaponAmmo>();
    control = weapon->addComponent<PlayerBehaviorControl>();
    // Disabled so that its own update does not start animations or change the state a test has
    // just set.
    control->setEnabled(false);
  }
  // Lets the control hand out the animator and ammunition, as it does once
  // it has started.
  void controlStarted() {
    control->CurAnimator = animator;
    control->Ammo = ammo;
  }

  gf::GameObject* weapon;
  gf::Animator* animator;
  WeaponAmmo* ammo;
  PlayerBehaviorControl* control;
};

class KnifeTest : public ArmsTest {
 protected:
  KnifeTest() {
    controlStarted();
    gf::GameObject& blade = world.createObject("Knife", weapon);
    blade.transform().setPosition(kAway);
    // Kinematic, so the blade stays where a test puts it and does not fall or get pushed between
    // steps.
    blade.addComponent<gf::Rigidbody>()->isKinematic = true;
    auto* volume = blade.addComponent<gf::BoxCollider>();
    volume->isTrigger = true;
    volume->size = {0.05f, 0.05f, 0.3f};
    knife = blade.addComponent<KnockWithKnife>();
    knife->knifeCollider = volume;
    knife->plBehavior = control;
    knife->Damage = 10;
    knife->Behavior[0].AnimationName = "Stab";
    // The last argument is this enemy's extra damage per hit, which is why a blow of 10 costs 12
    // in the tests.
    enemy = enemyAt({0, 1, 1}, {1, 1, 0.2f}, 2);
  }
  // The step after the move lets the physics see the blade in its new place. Two moves without a
  // step between them would lose the exit or entry that the tests depend on.
  void bladeTo(const glm::vec3& at) {
    knife->transform().setPosition(at);
    steps(1);
  }
  int lost() const { return 100 - enemy.health->health; }

  static constexpr glm::vec3 kAway{0, 1, -3};
  static constexpr glm::vec3 kInZombie{0, 1, 1};
  KnockWithKnife* knife;
  Target enemy;
};

struct StrikeCase {
  const char* state;
  float time;  // normalised
  float percent;
  bool hurts;
};

TEST_F(KnifeTest, TheBladeHurtsOnlyInTheFirstPartOfEachStrikeLoop) {
  const StrikeCase cases[] = {
      {"Stab", 0.2f, 0.5f, true},   {"Stab", 1.3f, 0.5f, true},   {"Stab", 1.4f, 0.5f, true},
      {"Stab", 1.6f, 0.5f, false},  {"Stab", 2.55f, 0.5f, false}, {"Stab", 1.3f, 0.35f, true},
      {"Stab", 1.4f, 0.35f, false}, {"Idle", 0.1f, 0.5f, false},
  };
  for (const StrikeCase& c : cases) {
    SCOPED_TRACE(std::string(c.state) + " at " + std::to_string(c.time) + ", percent " +
                 std::to_string(c.percent));
    // Taking the blade out first makes the later move a new entry; the health is then reset so
    // that each case counts its own loss.
    bladeTo(kAway);
    enemy.health->health = 100;
    knife->percent = c.percent;
    animator->play(c.state, c.time);
    bladeTo(kInZombie);
    EXPECT_EQ(knife->Activate, c.hurts);
    EXPECT_EQ(lost(), c.hurts ? 10 + 2 : 0);
  }
}

TEST_F(KnifeTest, OneHitPerEntryHoweverLongTheBladeStaysIn) {
  animator->play("Stab", 0.1f);
  bladeTo(kInZombie);
  steps(10);
  EXPECT_EQ(lost(), 12);
  bladeTo(kAway);
  // Out and in again within the same strike counts as a second entry, so the loss doubles to 24.
  bladeTo(kInZombie);
  EXPECT_EQ(lost(), 24);
}

TEST_F(KnifeTest, AZoneWithinReachIsHitOnceAtEveryStrike) {
  animator->play("Idle");
  bladeTo(kInZombie);
  steps(5);
  EXPECT_EQ(lost(), 0) << "standing within reach, no strike";
  animator->play("Stab", 0.1f);
  steps(5);
  EXPECT_EQ(lost(), 12);
  // The blade has not moved since it entered, so the hits in this test come from the strike
  // windows and not from new entries. This late time closes the window, and 1.1 opens the next
  // one.
  animator->play("Stab", 0.7f);
  steps(5);
  EXPECT_EQ(lost(), 12) << "the second half of the loop";
  animator->play("Stab", 1.1f);
  steps(5);
  EXPECT_EQ(lost(), 24) << "the next loop, the next strike";
}

class HandMeshTest : public ArmsTest {
 protected:
  HandMeshTest() {
    mesh = &world.createObject("GrenadeMesh", weapon);
    hider = weapon->addComponent<PlayerHideGranade>();
    hider->plBehaviorContr = control;
    hider->objectForHide = {mesh};
    hider->percentHide = 0.5f;
    hider->percentShow = 0.1f;
    hider->BhAnimator[0].AnimationName = "Throw";
    // After the hider woke: it must still find what the control hands out.
    controlStarted();
  }
  // The single step gives the hider one update at the chosen time before the mesh is read.
  bool shownAfter(const char* state, float time) {
    animator->play(state, time);
    steps(1);
    return mesh->activeSelf();
  }

  gf::GameObject* mesh;
  PlayerHideGranade* hider;
};

struct MeshCase {
  bool hiddenBefore;
  const char* state;
  float time;
  int grenades;
  bool shown;
};

TEST_F(HandMeshTest, TheGrenadeHidesPastPercentHideAndShowsAgainByTheFractionsOfTheLoop) {
  const MeshCase cases[] = {
      {false, "Throw", 0.4f, 1, true},   // not yet thrown
      {false, "Throw", 0.6f, 1, false},  // gone from the hand
      {true, "Throw", 0.9f, 1, false},   // thrown, the loop not over
      {true, "Throw", 1.05f, 1, false},  // next loop, before percentShow
      {true, "Throw", 1.3f, 1, true},    // next loop, between the two
      {true, "Idle", 0.2f, 1, true},     // the throw is over, a grenade is left
      {true, "Idle", 0.2f, 0, false},    // none left
  };
  for (const MeshCase& c : cases) {
    SCOPED_TRACE(std::string(c.state) + " at " + std::to_string(c.time));
    ammo->bulletCount = 1;
    // Brings each case back to a visible mesh, with one grenade left, whatever the case before it
    // did.
    ASSERT_TRUE(shownAfter("Idle", 0));
    if (c.hiddenBefore) {
      ASSERT_FALSE(shownAfter("Throw", 0.8f));
    }
    // Set after the mesh is in its starting state, because that set-up needs a grenade in hand
    // even for the case with none left.
    ammo->bulletCount = c.grenades;
    EXPECT_EQ(shownAfter(c.state, c.time), c.shown);
  }
}

}  // namespace
}  // namespace gf::game
