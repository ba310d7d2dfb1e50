#include "content/home/HomeScene.h"

#include "content/LevelData.h"
#include "game/menus/Guns_Level_Controller.h"
#include "game/menus/Level_Menu.h"
#include "game/profile/First_Time_Player_Setting.h"
#include "platform/core/World.h"

namespace gf::content {

void buildHomeScene(World& world) {
  using namespace gf::game;
  auto& profile = world.createObject("FirstTimeSetting");
  profile.addComponent<First_Time_Player_Setting>();
  auto& upgrades = world.createObject("GunsLevelController");
  upgrades.addComponent<Guns_Level_Controller>();

  auto& map = world.createObject("LevelMenu");
  auto* menu = map.addComponent<Level_Menu>();
  menu->Coins_Gift = levelData().Coins_Gift;
  menu->Lifes = levelData().Lifes;
}

}  // namespace gf::content
