// The weapon prefabs and their animator controllers and models are designer
// data that code relies on by name: the switcher waits for "BaseLayer.Hide",
// the fire path sets "Shot", "AimingShot", "Recharge" and "NONE", the grenade
// hands "Throw", and the behaviour table fires the triggers its rows name.
// A typo in any of them silently freezes the arms, so every weapon is checked
// here as a whole.
#include "content/weapons/Guns.h"
#include "game/player/PlayerBehaviorControl.h"
#include "game/weapons/GunControlBehavior.h"
#include "game/weapons/GunControlSystem.h"
#include "platform/anim/Animator.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/ModelRenderer.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace gf::game {
namespace {

struct Weapon {
  const char* name;
  bool firearm;  // has a hit test under "Muzzle"
  bool throws;
};

const Weapon kWeapons[] = {
    {"Glock", true, false},
    {"M870", true, false},
    {"MP5K", true, false},
    {"AKM", true, false},
    {"GrenadeLauncher", true, false},
    {"SniperRifle", true, false},
    {"Hands_Grenade", false, true},
    {"Knife", false, false},
};

class WeaponPrefabsTest : public ::testing::Test {
 protected:
  WeaponPrefabsTest() {
    world.addService<gf::PhysicsWorld>();
    holder = &world.createObject("WeaponHolder");
  }
  gf::World world;
  gf::GameObject* holder;
};

bool hasTrigger(const gf::AnimatorController& c, const std::string& name) {
  const int i = c.parameterIndex(name);
  return i >= 0 && c.parameters[static_cast<size_t>(i)].type == gf::AnimatorParameterType::Trigger;
}

TEST_F(WeaponPrefabsTest, EveryWeaponHasTheStatesAndTriggersTheGameSetsAndItsTableNames) {
  for (const Weapon& w : kWeapons) {
    SCOPED_TRACE(w.name);
    gf::GameObject* weapon = gf::content::placeWeapon(world, *holder, w.name);
    ASSERT_NE(weapon, nullptr);
    auto* animator = weapon->getComponent<gf::Animator>();
    ASSERT_TRUE(animator && animator->controller);
    const gf::AnimatorController& c = *animator->controller;
    EXPECT_EQ(c.layerName, "BaseLayer");

    std::set<std::string> states = {"Idle", "Walk",       "Run",      "Aiming", "AimingWalk",
                                    "Shot", "AimingShot", "Recharge", "Hide",   "Get"};
    std::set<std::string> triggers = states;
    triggers.insert("NONE");
    if (w.throws) {
      states.insert("Throw");
      triggers.insert("Throw");
    }
    for (const std::string& s : states) EXPECT_GE(c.stateIndex("BaseLayer." + s), 0) << "state " << s;
    for (const std::string& t : triggers) EXPECT_TRUE(hasTrigger(c, t)) << "trigger " << t;
    const int hide = c.stateIndex("Hide");
    ASSERT_GE(hide, 0);
    EXPECT_FALSE(c.states[static_cast<size_t>(hide)].loop) << "the switch waits for Hide to reach 0.8";

    // The recoil states are a short kick, not a firing loop.
    for (const char* kick : {"Shot", "AimingShot"}) {
      const gf::AnimatorState& s = c.states[static_cast<size_t>(c.stateIndex(kick))];
      EXPECT_FALSE(s.loop) << kick;
      if (w.firearm) {
        EXPECT_GE(s.length, 0.1f) << kick;
        EXPECT_LE(s.length, 0.3f) << kick;
      }
    }

    auto* control = weapon->getComponent<PlayerBehaviorControl>();
    ASSERT_NE(control, nullptr);
    std::set<PlayerBehavior> covered;
    for (const auto& row : control->Triggers) {
      EXPECT_TRUE(hasTrigger(c, row.TriggerName)) << "row trigger " << row.TriggerName;
      EXPECT_GE(c.stateIndex(row.AnimationName), 0) << "row state " << row.AnimationName;
      EXPECT_NE(row.Behavior, PlayerBehavior::None) << row.TriggerName;
      covered.insert(row.Behavior);
      const bool shot = row.Behavior == PlayerBehavior::Shot || row.Behavior == PlayerBehavior::AimingShot;
      EXPECT_EQ(row.enableAmmo, shot) << row.TriggerName;
    }
    for (PlayerBehavior b :
         {PlayerBehavior::Idle, PlayerBehavior::Walk, PlayerBehavior::Run, PlayerBehavior::Aiming,
          PlayerBehavior::AimingWalk, PlayerBehavior::Shot, PlayerBehavior::AimingShot,
          PlayerBehavior::Recharge, PlayerBehavior::Hide, PlayerBehavior::Get})
      EXPECT_TRUE(covered.count(b)) << "no row for behaviour " << static_cast<int>(b);
    std::set<std::string> blocked(control->BlockedAnimation.begin(), control->BlockedAnimation.end());
    for (const char* mustPlayOut : {"Shot", "AimingShot", "Recharge", "Hide", "Get"})
      EXPECT_TRUE(blocked.count(mustPlayOut)) << "not blocked: " << mustPlayOut;
    if (w.throws) {
      EXPECT_TRUE(blocked.count("Throw"));
    }
    for (const std::string& name : blocked) EXPECT_GE(c.stateIndex(name), 0) << "blocked " << name;
    // A state the table knows no row for (a pump stroke after the shot) is
    // cut at once unless it is blocked too.
    for (const gf::AnimatorState& s : c.states) {
      bool inTable = blocked.count(s.name) > 0;
      for (const auto& row : control->Triggers) inTable = inTable || row.AnimationName == s.name;
      EXPECT_TRUE(inTable || s.name == "IdleOther") << "state " << s.name << " is cut at once";
    }

    // The firearms fire from code; a row here would fire each round twice.
    auto* action = weapon->getComponent<GunControlBehavior>();
    ASSERT_NE(action, nullptr);
    if (!w.throws) {
      EXPECT_TRUE(action->animList.empty());
    }
    if (w.firearm) {
      ASSERT_NE(weapon->find("Muzzle"), nullptr);
      EXPECT_NE(weapon->find("Muzzle")->getComponent<GunControlSystem>(), nullptr);
    }

    // Every state has its own pose, and every sound an event names exists.
    auto* renderer = weapon->getComponent<gf::ModelRenderer>();
    ASSERT_TRUE(renderer && renderer->model);
    for (const gf::AnimatorState& s : c.states) {
      EXPECT_TRUE(renderer->model->hasClip(s.name)) << "no pose clip for " << s.name;
      for (const gf::AnimatorEvent& e : s.events) {
        if (e.operation != "playClip") continue;
        ASSERT_TRUE(e.argument.has_value()) << s.name;
        const auto* sound = std::get_if<std::string>(&*e.argument);
        ASSERT_NE(sound, nullptr) << s.name;
        EXPECT_TRUE(gf::SoundLibrary::has(*sound)) << s.name << ": " << *sound;
      }
    }
  }
}

TEST_F(WeaponPrefabsTest, TheShotgunReloadsShellByShellInALoopThatStopsWhenFull) {
  gf::GameObject* shotgun = gf::content::placeWeapon(world, *holder, "M870");
  ASSERT_NE(shotgun, nullptr);
  const gf::AnimatorController& c = *shotgun->getComponent<gf::Animator>()->controller;
  const gf::AnimatorState& reload = c.states[static_cast<size_t>(c.stateIndex("Recharge"))];
  EXPECT_TRUE(reload.loop);
  int insertions = 0;
  for (const auto& e : reload.events) insertions += e.operation == "OnAmmoInsertion";
  EXPECT_EQ(insertions, 1) << "one shell sound per loop";
  bool limited = false;
  for (const auto& row : shotgun->getComponent<PlayerBehaviorControl>()->Triggers)
    limited = limited || (row.Behavior == PlayerBehavior::Recharge && row.chargingLimit);
  EXPECT_TRUE(limited);
}

}  // namespace
}  // namespace gf::game
