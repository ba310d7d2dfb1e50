#pragma once

#include "game/common/WeaponAmmo.h"
#include "game/enemies/Health.h"
#include "game/enemies/HealthManager.h"
#include "game/flow/WinLostPopup.h"
#include "game/hud/GetActiveGun.h"
#include "game/hud/GrenadeThrowLink.h"
#include "game/player/PlayerBehaviorControl.h"
#include "game/player/PlayerBehaviorListener.h"
#include "game/weapons/ChangingGun.h"
#include "game/weapons/GunControlBehavior.h"
#include "game/weapons/ParticleSystemControlBase.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/input/InputService.h"
#include "platform/prefs/PreferenceStore.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

namespace gf::game::testing {

// A gun's effect component that only counts its second actions.
class HudTestEffect : public ParticleSystemControlBase {
  GF_COMPONENT(HudTestEffect, ParticleSystemControlBase)
 public:
  int secondActions = 0;
  void ParticleSystemAction() override { ++secondActions; }
};

// A gameplay scene reduced to what the HUD acts on: the player (both health
// models, the behaviour listener, the weapon switcher) with a weapon holder
// that carries the gun panel and the gun models, the result popup with its
// pause and shop panels, the input service and a throwaway profile. No
// animation service runs, so triggers stay set until a test looks.
class HudWorld : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  struct Gun {
    gf::GameObject* object;
    GunControlBehavior* behavior;
    WeaponAmmo* ammo;
    PlayerBehaviorControl* control;
    gf::Animator* arms;
    HudTestEffect* effect;
  };

  HudWorld() : store_(gf::PreferenceStore::openInMemory()) {
    gf::setCurrentPrefs(store_.get());
    gf::Log::setEcho(false);
    gf::Log::clear();
    input = &world.addService<gf::InputService>();
    buildPlayer();
    buildPopup();
  }
  ~HudWorld() override {
    setGrenadeThrowLink({});
    gf::setCurrentPrefs(nullptr);
    gf::Log::setEcho(true);
  }

  gf::PreferenceStore& prefs() { return *store_; }
  void frames(int n) {
    for (int i = 0; i < n; ++i) world.step(kFrame);
  }
  void seconds(float s) { frames(static_cast<int>(s * 60.0f + 0.5f)); }
  void own(std::initializer_list<int> slots) {
    for (int s : slots) prefs().setString("IsBought" + std::to_string(s), "True");
  }

  // The arms' triggers the HUD sets, each from any state.
  static std::shared_ptr<gf::AnimatorController> arms() {
    auto c = std::make_shared<gf::AnimatorController>("Arms");
    c->addState("Idle", 1, true);
    for (const char* state : {"Shot", "AimingShot", "Recharge", "Throw"}) {
      c->addParameter(state, gf::AnimatorParameterType::Trigger);
      c->addState(state, 0.6f, std::string(state) == "Recharge");
      c->addAnyStateTransition(state).conditions = {{state, gf::ConditionMode::If, 0}};
    }
    return c;
  }

  // A gun model under the weapon holder, with plenty of bullets and spare
  // magazines and a row telling its reload animation.
  Gun addGun(const std::string& name, bool shown) {
    gf::GameObject& g = world.createObject(name, holder);
    g.setActive(shown);
    Gun gun{&g, nullptr, g.addComponent<WeaponAmmo>(), nullptr, g.addComponent<gf::Animator>(), nullptr};
    gun.arms->controller = arms();
    gun.ammo->bulletCount = 100;
    gun.ammo->maximalBullet = 100;
    gun.ammo->maximalBulletGun = 100;
    gun.ammo->Magazine = 3;
    gun.control = g.addComponent<PlayerBehaviorControl>();
    gun.control->CurAnimator = gun.arms;
    gun.control->plrBehavior = listener;
    gun.control->Triggers = {{"Recharge", "Recharge", PlayerBehavior::Recharge}};
    gun.effect = g.addComponent<HudTestEffect>();
    gun.behavior = g.addComponent<GunControlBehavior>();
    gun.behavior->partSysContr = gun.effect;
    gun.behavior->GunConrlSysEnable = false;
    return gun;
  }

  // The listener's fire decision, as it would find it: the ammunition and
  // movement that lead to `decision`, and the decision itself on record.
  void decide(const Gun& gun, PlayerBehavior decision) {
    listener->Ammo = gun.ammo;
    listener->MovementState =
        decision == PlayerBehavior::AimingShot ? PlayerBehavior::Aiming : PlayerBehavior::Idle;
    gun.ammo->Unlimited = false;
    if (decision == PlayerBehavior::Recharge) gun.ammo->bulletCount = 0;
    if (decision == PlayerBehavior::None) gun.ammo->bulletCount = gun.ammo->Magazine = 0;
    listener->_ChPlayerBehaviour = decision;
  }

  // Starts everything and lets the panel take its gun (one second in).
  void startLevel() {
    frames(1);
    seconds(1.05f);
  }

  gf::GameObject* player = nullptr;
  gf::GameObject* holder = nullptr;
  Health* health = nullptr;
  HealthManager* body = nullptr;
  PlayerBehaviorListener* listener = nullptr;
  ChangingGun* switcher = nullptr;
  GetActiveGun* panel = nullptr;
  WinLostPopup* popup = nullptr;
  gf::InputService* input = nullptr;

 private:
  void buildPlayer() {
    player = &world.createObject("Player(Clone)");
    player->tag = "Player";
    health = player->addComponent<Health>();
    body = player->addComponent<HealthManager>();
    body->isPlayer = true;
    listener = player->addComponent<PlayerBehaviorListener>();
    switcher = player->addComponent<ChangingGun>();
    gf::GameObject& camera = world.createObject("FirstPersonCharacter", player);
    holder = &world.createObject("WeaponHolder", &camera);
    panel = holder->addComponent<GetActiveGun>();
  }
  void buildPopup() {
    gf::GameObject& host = world.createObject("ResultPopup");
    popup = host.addComponent<WinLostPopup>();
    for (auto [field, name] :
         {std::pair{&popup->pausePopup, "Pause"}, std::pair{&popup->BombPopup, "BombShop"},
          std::pair{&popup->healthPopup, "HealthShop"}}) {
      gf::GameObject& panelObject = world.createObject(name, &host);
      panelObject.setActive(false);
      *field = &panelObject;
    }
  }

  std::unique_ptr<gf::PreferenceStore> store_;

 protected:
  gf::World world;
};

}  // namespace gf::game::testing
