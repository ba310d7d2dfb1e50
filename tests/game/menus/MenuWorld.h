#pragma once

#include "game/flow/DDOL.h"
#include "game/menus/Button_Controllers.h"
#include "game/menus/Level_Menu.h"
#include "platform/app/AppServices.h"
#include "platform/app/CountdownTimerButton.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/input/InputService.h"
#include "platform/prefs/PreferenceStore.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// A bare home scene: the menu controller with its nine panels (closed), its
// labels and the life timer, the run context and the level map; an in-memory
// profile, the input and application services, and no UI service, so panels
// take their end scale at once.
class MenuWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    store_ = gf::PreferenceStore::openInMemory();
    gf::setCurrentPrefs(store_.get());
    gf::Log::clear();
    gf::game::Level_Menu::isLoad = false;
    input = &world.addService<gf::InputService>();
    world.addService<gf::AppServices>();
    ctx = world.createObject("DDOL").addComponent<gf::game::DDOL>();
    world.createObject("LevelMenu").addComponent<gf::game::Level_Menu>();
    menu = world.createObject("Menu").addComponent<gf::game::Button_Controllers>();
    for (auto [field, name] : panels()) {
      gf::GameObject& p = world.createObject(name);
      p.transform().localScale = {0, 0, 1};
      menu->*field = &p;
    }
    auto text = [&](const char* name) { return world.createObject(name).addComponent<gf::Text>(); };
    menu->CoinText = text("Coins");
    menu->LifeText = text("Lives");
    menu->Bomb_Text = text("Bombs");
    menu->FAK_Text = text("Kits");
    menu->GunShop_btn = world.createObject("GunShopButton").addComponent<gf::Button>();
    menu->tbe = world.createObject("Timer").addComponent<gf::CountdownTimerButton>();
    menu->tbe->buttonID = "RestoreLife";
    gf::prefs().setInt("LIFE", 5);
    gf::prefs().setInt("Doller", 1000);
  }
  void TearDown() override {
    gf::game::Level_Menu::isLoad = false;
    gf::setCurrentPrefs(nullptr);
  }

  static std::vector<std::pair<gf::ObjRef gf::game::Button_Controllers::*, const char*>> panels() {
    using B = gf::game::Button_Controllers;
    return {{&B::CoinShop, "CoinShop"},
            {&B::Exit, "Exit"},
            {&B::GunShop, "GunShop"},
            {&B::Setting, "Setting"},
            {&B::PlayerUpgrade, "PlayerUpgrade"},
            {&B::SelectLevel, "SelectLevel"},
            {&B::Life_popup, "Life_popup"},
            {&B::RatePopup, "RatePopup"},
            {&B::NewLifeShop, "NewLifeShop"}};
  }
  glm::vec2 scaleOf(const gf::ObjRef& panel) const {
    return {panel->transform().localScale.x, panel->transform().localScale.y};
  }
  bool isOpen(const gf::ObjRef& panel) const { return scaleOf(panel) == glm::vec2(1, 1); }
  void frame() { world.step(1.f / 60.f); }
  // The key goes down in one frame and up in the next, ready for another press.
  void pressBack() {
    input->pressBack();
    frame();
    frame();
  }

  gf::World world;
  gf::InputService* input = nullptr;
  gf::game::DDOL* ctx = nullptr;
  gf::game::Button_Controllers* menu = nullptr;

 private:
  std::unique_ptr<gf::PreferenceStore> store_;
};
