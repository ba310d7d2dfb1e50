#include "AllComponentTypes.h"
#include "platform/core/Reflect.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Types no C++ of the game names; before the explicit lists the linker
// dropped them with their object files, and scripts could not name them.
const char* const kOnceLost[] = {
    "WeaponAmmo",
    "GunControlSystem",
    "GunControlBehavior",
    "CountAmmo",
    "EnemyAttack",
    "EnemyAttackDetection",
    "EnemyFireAttack",
    "EnemyType",
    "EnemyAnimationControl",
    "PlayAnimationIdleOther",
    "EnemyPlaySound",
    "EnemyPlayPartEffect",
    "EnemyStrikeWindow",
    "EnemySight",
    "NewEnamyController",
    "TimedRemoval",
    "ParticleSystemControlBase",
    "ParticleSystemGun",
    "ParticleSystemShootGun",
    "ParticleSystemGrenade",
    "ParticleSystemGrenadeHand",
    "ParticleSystemMultiplier",
};

TEST(TypeRegistration, EveryTypeIsFoundByName) {
  gf::registerAllComponentTypes();
  std::set<std::string> all;
  for (const gf::TypeInfo* t : gf::TypeRegistry::all()) all.insert(t->name);
  for (const char* name : kOnceLost) {
    const gf::TypeInfo* t = gf::TypeRegistry::find(name);
    ASSERT_NE(t, nullptr) << name;
    EXPECT_EQ(t->name, name);
    EXPECT_TRUE(all.count(name)) << name;
  }
  const gf::TypeInfo* timed = gf::TypeRegistry::find("TimedRemoval");
  ASSERT_NE(timed, nullptr);
  EXPECT_TRUE(timed->create);
}

// The generated lists name each type as its GF_COMPONENT does.
TEST(TypeRegistration, EachTypeIsRegisteredUnderItsOwnName) {
  gf::registerAllComponentTypes();
  for (const gf::TypeInfo* t : gf::TypeRegistry::all()) EXPECT_EQ(gf::TypeRegistry::find(t->name), t);
}

}  // namespace
