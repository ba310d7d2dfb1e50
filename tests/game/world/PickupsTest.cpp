/*
 * Checks the pickups a player walks into, a floating first aid kit and an ammunition box, plus the
 * up-and-down motion on its own. The pickup tests place a prop with a trigger volume, set the
 * player's health or weapons, and then move the player onto it, which runs two physics steps so
 * the trigger can act. A reference taken beforehand shows whether the pickup removed itself.
 * AmmoBoxTest adds a helper that fills the player's weapon list.
 */
#include "game/common/WeaponAmmo.h"
#include "game/weapons/ChangingGun.h"
#include "game/world/ArmoredBox.h"
#include "game/world/Bobbing.h"
#include "game/world/FirstAidKit.h"

#include "WorldPropsWorld.h"

#include <cmath>

namespace gf::game {
namespace {

class PickupsTest : public testing::WorldPropsWorld {};

TEST(Bobbing, RisesToItsHeightThenSinksBackToTheStart) {
  gf::World world;
  gf::Transform& t = world.createObject("Kit").transform();
  // posY 1 from a start of 2: a quarter of a unit per quarter second, up to
  // 3 and back; at a turning point both halves of a step may run.
  const struct {
    float dt;
    float height;
    bool up;
  } steps[] = {
      {0.25f, 2.25f, true},  {0.5f, 2.75f, true},
      {0.25f, 2.75f, false},                       // up to 3, turns, and back down in the same step
      {0.5f, 2.25f, false},  {0.25f, 2.0f, true},  // back at the start: rises again
      {0.5f, 2.5f, true},
  };
  t.setPosition({0, 2, 0});
  Bobbing bob{1, 2, true, false};
  float turned = 0;
  for (const auto& s : steps) {
    // The rising half runs before the sinking half. From 2.75 a step of 0.25 therefore goes up to
    // 3 and back to 2.75, while at the bottom 2.25 sinks to 2 and merely turns, leaving the rise
    // for the next step.
    bob.step(t, s.dt);
    turned += 30 * s.dt;
    EXPECT_NEAR(t.position().y, s.height, 1e-5f) << "after a step of " << s.dt;
    EXPECT_EQ(bob.Up, s.up) << "after a step of " << s.dt;
    EXPECT_EQ(bob.Down, !s.up) << "after a step of " << s.dt;
  }
  const float expected = std::fmod(turned, 360.f);
  // The angle may be read back as negative, so a full turn is added before taking the remainder.
  // The steps add up to 2.25 s, which makes 67.5 degrees.
  const float yaw = std::fmod(t.eulerAngles().y + 360.f, 360.f);
  EXPECT_NEAR(yaw, expected, 1e-2f) << "30 degrees a second about the vertical";
}

TEST_F(PickupsTest, AKitFloatsBetweenItsStartAndPosYAboveIt) {
  auto& kit = propAt<FirstAidKit>("Kit", {0, 1, 0});
  kit.posY = 0.5f;
  float lowest = 10, highest = -10;
  // 200 steps are 4 s. At posY units a second the kit needs about 1 s up and 1 s down, so it
  // passes both ends; the tolerance is just over the 0.01 it moves in a step.
  for (int i = 0; i < 200; ++i) {
    steps(1);
    lowest = std::min(lowest, kit.transform().position().y);
    highest = std::max(highest, kit.transform().position().y);
  }
  EXPECT_FLOAT_EQ(kit.startY, 1);
  EXPECT_NEAR(lowest, 1, 0.011f);
  EXPECT_NEAR(highest, 1.5f, 0.011f);
}

// Whichever health the level's enemies took decides, and the kit only goes
// when it healed someone.
TEST_F(PickupsTest, AKitHealsTheHurtPlayerInEitherKindOfLevelAndStaysForTheUnhurt) {
  const struct {
    const char* level;
    int health;     // integer, behaviour-driven enemies
    float manager;  // float, wave zombies
    bool taken;
  } cases[] = {
      {"wave level, hurt", 100, 40, true},  {"second kind, hurt", 40, 100, true},
      {"both full", 100, 100, false},       {"wave level, dead", 100, 0, false},
      {"second kind, dead", 0, 100, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    player().getComponent<Health>()->health = c.health;
    player().getComponent<HealthManager>()->health = c.manager;
    auto& kit = propAt<FirstAidKit>("Kit", {0, 1, 0});
    // The plain reference to the kit dangles once the object is destroyed, whereas this one turns
    // empty and can still be tested.
    const gf::Ref<gf::GameObject> kitObject(&kit.gameObject());
    stepOnto({0, 0, 0});
    EXPECT_EQ(!kitObject, c.taken);
    if (c.taken) {
      EXPECT_EQ(player().getComponent<Health>()->health, 100);
      EXPECT_FLOAT_EQ(player().getComponent<HealthManager>()->health, 100);
    } else {
      EXPECT_EQ(player().getComponent<Health>()->health, c.health);
      EXPECT_FLOAT_EQ(player().getComponent<HealthManager>()->health, c.manager);
      // A kit left in place would be touched again in the next case and could heal the player
      // there.
      world.destroy(kitObject.get());
    }
    walkAway();
  }
}

TEST_F(PickupsTest, AColliderOnAPartOfThePlayersBodyCountsAsThePlayer) {
  player().getComponent<HealthManager>()->health = 30;
  // With the main capsule off, the untagged child collider is what touches the kit, so the kit has
  // to get from the part to the player it belongs to.
  player().getComponent<gf::CapsuleCollider>()->setEnabled(false);
  gf::GameObject& crouched = world.createObject("CrouchCapsule", &player());
  crouched.addComponent<gf::CapsuleCollider>()->height = 1;
  auto& kit = propAt<FirstAidKit>("Kit", {0, 1, 0});
  const gf::Ref<gf::GameObject> kitObject(&kit.gameObject());
  stepOnto({0, 0, 0});
  EXPECT_FALSE(kitObject);
  EXPECT_FLOAT_EQ(player().getComponent<HealthManager>()->health, 100);
}

TEST_F(PickupsTest, SomethingElseThanThePlayerLeavesTheKitAlone) {
  player().getComponent<HealthManager>()->health = 30;
  auto& kit = propAt<FirstAidKit>("Kit", {0, 1, 0});
  gf::GameObject& zombie = world.createObject("Zombie(Clone)");
  zombie.addComponent<gf::Rigidbody>()->isKinematic = true;
  zombie.addComponent<gf::BoxCollider>()->size = {1, 2, 1};
  // The zombie is hurt in a health model the player also has, so low health alone must not be
  // enough to take the kit.
  zombie.addComponent<HealthManager>()->health = 10;
  steps(2);
  EXPECT_FALSE(kit.gameObject().isDestroying());
  EXPECT_FLOAT_EQ(zombie.getComponent<HealthManager>()->health, 10);
}

class AmmoBoxTest : public PickupsTest {
 protected:
  // A weapon of the player's list with its ammunition.
  WeaponAmmo& carry(const std::string& animationName, bool drawn) {
    auto* list = player().getComponent<ChangingGun>();
    if (!list) {
      list = player().addComponent<ChangingGun>();
      // Entries the new component may start with are dropped, so the list holds just the weapons a
      // test hands out.
      list->EntAnimList.clear();
    }
    gf::GameObject& weapon = world.createObject(animationName.empty() ? "Knife" : animationName, &player());
    weapon.setActive(drawn);
    auto* ammo = weapon.addComponent<WeaponAmmo>();
    ammo->Magazine = 2;
    ammo->bulletCount = 3;
    ChangingGun::BlockAnimation block;
    block.animationName = animationName;
    block.gameObjForAnimator = &weapon;
    list->EntAnimList.push_back(block);
    return *ammo;
  }
};

// carry() starts each weapon with 2 and 3, so 38 for the shotgun means 36 were added and 7 means
// 5. HandsGrenade gains in bulletCount instead, from 3 to 8.
TEST_F(AmmoBoxTest, EveryCarriedWeaponGetsItsShareByNameDrawnOrNot) {
  const struct {
    const char* name;
    int magazine;
    int bullets;
  } weapons[] = {
      {"HandsGun", 7, 3},         {"HandsShootgun", 38, 3},
      {"HandsTommyGun", 7, 3},    {"HandsFNScar", 7, 3},
      {"HandsGrenadeGun", 5, 3},  {"HandsGrenade", 2, 8},
      {"HandsSniperRifle", 7, 3}, {"", 2, 3},  // the knife: not in the table
  };
  std::vector<WeaponAmmo*> ammo;
  for (const auto& w : weapons) ammo.push_back(&carry(w.name, std::string(w.name) == "HandsGun"));
  auto& box = propAt<ArmoredBox>("Box", {0, 1, 0});
  const gf::Ref<gf::GameObject> boxObject(&box.gameObject());
  stepOnto({0, 0, 0});
  for (size_t i = 0; i < ammo.size(); ++i) {
    EXPECT_EQ(ammo[i]->Magazine, weapons[i].magazine) << weapons[i].name;
    EXPECT_EQ(ammo[i]->bulletCount, weapons[i].bullets) << weapons[i].name;
  }
  EXPECT_FALSE(boxObject);
  // The box is gone: coming back gives nothing more.
  walkAway();
  stepOnto({0, 0, 0});
  EXPECT_EQ(ammo[0]->Magazine, 7);
}

TEST_F(AmmoBoxTest, TheBoxGoesEvenWhenNoCarriedWeaponIsInItsTable) {
  WeaponAmmo& knife = carry("", true);
  auto& box = propAt<ArmoredBox>("Box", {0, 1, 0});
  const gf::Ref<gf::GameObject> boxObject(&box.gameObject());
  stepOnto({0, 0, 0});
  EXPECT_FALSE(boxObject);
  EXPECT_EQ(knife.Magazine, 2);
}

TEST_F(AmmoBoxTest, AWeaponWithoutAmmunitionIsReportedAndTheRestAreFilled) {
  WeaponAmmo& pistol = carry("HandsGun", true);
  // Just the ammunition component is destroyed, so the weapon stays in the list without one. The
  // step after it lets the removal finish before the box is touched.
  world.destroy(&carry("HandsFNScar", false));
  steps(1);
  propAt<ArmoredBox>("Box", {0, 1, 0});
  stepOnto({0, 0, 0});
  EXPECT_EQ(pistol.Magazine, 7);
  EXPECT_EQ(gf::Log::count("the weapon of \"HandsFNScar\" has no WeaponAmmo"), 1);
}

}  // namespace
}  // namespace gf::game
