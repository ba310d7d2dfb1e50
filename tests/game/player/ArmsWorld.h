#pragma once

#include "game/common/WeaponAmmo.h"
#include "game/enemies/Health.h"
#include "game/enemies/HealthManager.h"
#include "game/player/PlayerBehaviorControl.h"
#include "game/player/PlayerBehaviorListener.h"
#include "platform/anim/AnimationService.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioService.h"
#include "platform/character/FirstPersonController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/input/InputService.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace gf::game {

// Behaviours print by name in test failures.
inline void PrintTo(PlayerBehavior b, std::ostream* os) {
  const char* name = enumNames(static_cast<PlayerBehavior*>(nullptr)).nameOf(static_cast<int>(b));
  *os << (name ? name : "?");
}

}  // namespace gf::game

namespace gf::game::testing {

// The first-person arms as the game builds them: a player root with its
// movement controller, both health models and the behaviour listener, and
// gun models under it, each with an animation controller of the behaviour
// states (every state reached from any state by the trigger of its name,
// "NONE" back to rest), its ammunition and its behaviour control.
//
// One physics step per frame. The movement controller is switched off, so
// its speedCur is whatever a test writes.
class ArmsWorld : public ::testing::Test {
 protected:
  using B = PlayerBehavior;
  static constexpr float kStep = 0.02f;

  ArmsWorld() {
    gf::Log::setEcho(false);
    gf::Log::clear();
    world.time().fixedDeltaTime = kStep;
    world.addService<gf::AnimationService>();
    world.addService<gf::AudioService>();
    player = &world.createObject("Player");
    player->tag = "Player";
    body = player->addComponent<gf::FirstPersonController>();
    body->setEnabled(false);
    health = player->addComponent<Health>();
    healthManager = player->addComponent<HealthManager>();
    healthManager->isPlayer = true;
    listener = player->addComponent<PlayerBehaviorListener>();
  }
  ~ArmsWorld() override { gf::Log::setEcho(true); }

  // Looping states last one second a loop; the others are single plays.
  static std::shared_ptr<gf::AnimatorController> armsController(bool withHide = true) {
    auto c = std::make_shared<gf::AnimatorController>("Arms");
    struct StateDef {
      const char* name;
      float length;
      bool loop;
    };
    const std::vector<StateDef> states = {
        {"Idle", 1, true},           {"Walk", 1, true},       {"Run", 1, true},
        {"Aiming", 1, true},         {"AimingWalk", 1, true}, {"Shot", 0.2f, false},
        {"AimingShot", 0.2f, false}, {"Recharge", 1, true},   {"Hide", 0.4f, false},
        {"Get", 0.5f, false}};
    for (const StateDef& s : states) {
      if (!withHide && std::string(s.name) == "Hide") continue;
      c->addState(s.name, s.length, s.loop);
      c->addParameter(s.name, gf::AnimatorParameterType::Trigger);
      c->addAnyStateTransition(s.name).conditions = {{s.name, gf::ConditionMode::If}};
    }
    c->addParameter("NONE", gf::AnimatorParameterType::Trigger);
    c->addAnyStateTransition("Idle").conditions = {{"NONE", gf::ConditionMode::If}};
    c->defaultState = "Idle";
    return c;
  }

  // One row per behaviour, its trigger and state named after it; shots need
  // a bullet and the reload stops at a full gun.
  static std::vector<PlayerBehaviorControl::structTrigger> armsTriggers() {
    using Row = PlayerBehaviorControl::structTrigger;
    std::vector<Row> rows;
    for (B b : {B::Idle, B::Walk, B::Run, B::Aiming, B::AimingWalk, B::Shot, B::AimingShot, B::Recharge,
                B::Hide, B::Get}) {
      const std::string name = enumNames(static_cast<B*>(nullptr)).nameOf(static_cast<int>(b));
      Row row(name, name, b);
      row.enableAmmo = b == B::Shot || b == B::AimingShot;
      row.chargingLimit = b == B::Recharge;
      rows.push_back(row);
    }
    return rows;
  }

  struct Gun {
    gf::GameObject* object;
    gf::Animator* animator;
    WeaponAmmo* ammo;
    PlayerBehaviorControl* control;
  };
  // A gun model under the player; the control finds the listener above it.
  Gun gunModel(const std::string& name, bool withHide = true) {
    gf::GameObject& g = world.createObject(name, player);
    Gun gun{&g, g.addComponent<gf::Animator>(), g.addComponent<WeaponAmmo>(), nullptr};
    gun.animator->controller = armsController(withHide);
    gun.ammo->Magazine = 3;
    gun.ammo->maximalBullet = 10;
    gun.ammo->maximalBulletGun = 10;
    gun.ammo->bulletCount = 10;
    gun.control = g.addComponent<PlayerBehaviorControl>();
    gun.control->Triggers = armsTriggers();
    return gun;
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) world.step(kStep);
  }
  static std::string playing(const Gun& gun) { return gun.animator->currentState().shortName; }

  gf::World world;
  gf::InputService& input = world.addService<gf::InputService>();
  gf::GameObject* player = nullptr;
  gf::FirstPersonController* body = nullptr;
  Health* health = nullptr;
  HealthManager* healthManager = nullptr;
  PlayerBehaviorListener* listener = nullptr;
};

}  // namespace gf::game::testing
