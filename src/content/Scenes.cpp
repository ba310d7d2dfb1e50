/*
 * Connects the game's subsystems and registers its scenes with the world. Registration runs the
 * links first, then hands the world a builder for each of three scenes, wrapped so that the
 * save-failure banner is added after the scene's own objects; the sandbox scene registers itself
 * through its own function.
 */
#include "content/Scenes.h"

#include "content/SaveFailureNotice.h"
#include "content/home/HomeScene.h"
#include "content/hunt/HuntScene.h"
#include "content/play/PlayScene.h"
#include "content/sandbox/SandboxScene.h"
#include "game/audio/GameSounds.h"
#include "game/flow/GiftTables.h"
#include "game/flow/LinkEnemies.h"
#include "game/hud/HudLinks.h"
#include "game/menus/Guns_Level_Controller.h"
#include "game/menus/Level_Menu.h"
#include "platform/core/World.h"

namespace gf::content {

void prepareGame() {
  game::registerGameSounds();
  game::linkEnemiesToLevel();
  game::setGiftTableSource(&game::Level_Menu::giftTables);
  game::linkGunStatsToProfile();
  game::linkWeaponsToHud();
}

namespace {
// Every scene of the game tells the player at once when the profile stops
// being saved.
SceneBuilder withSaveFailureNotice(void (*build)(World&)) {
  // Captures the function pointer by value, so the builder stays valid after this call returns.
  return [build](World& world) {
    build(world);
    addSaveFailureNotice(world);
  };
}
}  // namespace

void registerGameScenes(World& world) {
  prepareGame();
  world.registerScene("Home", 0, withSaveFailureNotice(buildHomeScene));
  world.registerScene("Play", 1, withSaveFailureNotice(buildPlayScene));
  world.registerScene("Hunt", 2, withSaveFailureNotice(buildHuntScene));
  registerSandboxScene(world);
}

}  // namespace gf::content
