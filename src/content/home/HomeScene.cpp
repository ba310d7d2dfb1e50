#include "content/home/HomeScene.h"

#include "content/home/HomeBackdrop.h"
#include "content/home/HomeMenu.h"
#include "game/ads/AdmobController.h"
#include "game/audio/SoundObjects.h"
#include "game/flow/DDOL.h"
#include "game/menus/Button_Controllers.h"
#include "game/menus/Guns_Level_Controller.h"
#include "game/profile/First_Time_Player_Setting.h"
#include "platform/core/World.h"

namespace gf::content {

void buildHomeScene(World& world) {
  using namespace gf::game;
  world.createObject("DDOL").addComponent<DDOL>();

  // The upgrade controller must exist before the first-run set-up starts: the
  // set-up writes the gun stat records through it.
  world.createObject("GunsLevelController").addComponent<Guns_Level_Controller>();
  world.createObject("FirstTimeSetting").addComponent<First_Time_Player_Setting>();

  world.createObject("AdmobController").addComponent<AdmobController>();
  populateSoundManager(world);
  home::buildBackdrop(world);

  auto* menu = world.createObject("Button_Controllers").addComponent<Button_Controllers>();
  // The level map (with the gift tables a won level pays from) lives in the
  // level selection popup.
  home::buildHomeUi(world, *menu);
}

}  // namespace gf::content
