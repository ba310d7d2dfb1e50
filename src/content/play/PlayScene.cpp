/*
 * Assembles the whole gameplay scene in one pass and leaves its parts connected by pointers.
 * buildPlayScene creates the templates and the manager object first, because the registries and
 * the interface need them, then the terrains, spawner and camera. Once everything exists, it hands
 * the starter the player template, the spawner, the camera, both interface roots and both
 * terrains. The helpers above it each build one part, and those whose object is needed later
 * return it.
 */
#include "content/play/PlayScene.h"

#include "content/LevelData.h"
#include "content/WorldProps.h"
#include "content/common/CombatHud.h"
#include "content/play/PlayLayout.h"
#include "content/play/PlayTerrain.h"
#include "content/play/PlayUi.h"
#include "content/templates/Templates.h"
#include "game/ads/AdmobController.h"
#include "game/audio/SoundObjects.h"
#include "game/flow/EnemySpawner.h"
#include "game/flow/Level_Controller.h"
#include "game/flow/NetworkManager.h"
#include "game/flow/PrefabManager.h"
#include "game/flow/SpriteManager.h"
#include "game/profile/PlayerSettings.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/ui/Sprite.h"

#include <glm/gtc/quaternion.hpp>

#include <string>

namespace gf::content {
namespace {

using namespace gf::game;

// The start number and terrain the scene is saved with; levels whose row of
// the start table says "unchanged" play with these.
constexpr int kSavedStartNumber = 5;

// Each entry pairs a name with its object. The templates must already be built, since only their
// pointers are stored here, while the sprites are made on the spot from a colour.
void registries(gf::World& world, gf::GameObject* zombie, gf::GameObject* player) {
  auto* prefabs = world.createObject("PrefabManager").addComponent<PrefabManager>();
  prefabs->prefabs.push_back({"Zombie", zombie});
  prefabs->prefabs.push_back({"Player", player});

  auto* sprites = world.createObject("SpriteManager").addComponent<SpriteManager>();
  sprites->sprites.push_back({"Coin", gf::Sprite::make("Coin", {1, 0.8f, 0.1f})});
  sprites->sprites.push_back({"Life", gf::Sprite::make("Life", {0.9f, 0.1f, 0.2f})});
  sprites->sprites.push_back({"Blood", gf::Sprite::make("Blood", {0.6f, 0, 0})});
}

// The spawner's object is hidden in the scene; the level starter shows it.
gf::GameObject& spawner(gf::World& world) {
  gf::GameObject& holder = world.createObject("EnemySpawner");
  holder.setActive(false);
  auto* s = holder.addComponent<EnemySpawner>();
  // Start 5 lies at (40, 0, 0) and looks along -X, towards the middle of the map.
  s->Player_Pos_Number = kSavedStartNumber;

  gf::GameObject& starts = world.createObject("StartPoints");
  gf::GameObject& groups = world.createObject("SpawnPoints");
  // Index n must mean the same place in Player_Pos and Enemy_Spawn_Pos, so both lists are filled
  // in the same pass and in number order.
  for (int n = 0; n < play::kStartPointCount; ++n) {
    gf::GameObject& point = world.createObject("StartPoint" + std::to_string(n), &starts);
    point.transform().setPosition(play::startPoint(n));
    point.transform().setRotation(play::startRotation(n));
    s->Player_Pos.push_back(&point);

    gf::GameObject& group = world.createObject("Group" + std::to_string(n), &groups);
    Enemy_POS spawnGroup;
    int k = 0;
    // The order is +X, -X, +Z, -Z. For start 5 that gives (56, 0, 0), (24, 0, 0), (40, 0, 16) and
    // (40, 0, -16), all inside the walls at 62.
    for (const play::SpawnPoint& sp : play::spawnGroup(n)) {
      gf::GameObject& p = world.createObject("Spawn" + std::to_string(k++), &group);
      p.transform().setPosition(sp.position);
      p.transform().setRotation(sp.rotation);
      spawnGroup.Enemy_Spawn_Pos.push_back(&p);
    }
    s->Enemy_Spawn_Pos.push_back(std::move(spawnGroup));
  }
  return holder;
}

gf::GameObject& lobbyCamera(gf::World& world) {
  gf::GameObject& cam = world.createObject("LobbyCamera");
  cam.transform().setPosition({0, 45, -75});
  // Aiming depends on where the camera stands, so the position is set first. From beyond the south
  // wall it looks down at the map centre at about 31 degrees.
  cam.transform().lookAt({0, 0, 0});
  cam.addComponent<gf::Camera>()->isMain = true;
  return cam;
}

void lighting(gf::World& world) {
  gf::GameObject& sun = world.createObject("Sun");
  sun.transform().setEulerAngles({50, -30, 0});
  auto* light = sun.addComponent<gf::Light>();
  light->lightType = gf::LightType::Directional;
  // A cool, low moon: the night stays readable, and the warm street lamps
  // and windows stand out against it.
  light->color = {0.72f, 0.78f, 1};
  light->intensity = 0.85f;
  light->shadows = true;
}

}  // namespace

void buildPlayScene(gf::World& world) {
  // The player's invert look and graphics quality hold in the level too.
  gf::game::settings::applyToWorld(world);
  gf::GameObject* zombie = buildZombieTemplate(world);
  gf::GameObject* player = buildPlayerTemplate(world);

  gf::GameObject& manager = world.createObject("GameManager");
  auto* starter = manager.addComponent<NetworkManager>();
  auto* controller = manager.addComponent<Level_Controller>();
  // Copied one by one in the level data's order, so the controller holds its own list.
  for (int32_t n : levelData().Zombie_Numbers) controller->Zombie_Numbers.push_back(n);

  registries(world, zombie, player);
  populateSoundManager(world);
  createGlobalSoundManager(world);
  world.createObject("AdmobController").addComponent<AdmobController>();
  lighting(world);

  gf::GameObject& town = play::buildTownTerrain(world);
  gf::GameObject& farm = play::buildFarmTerrain(world);
  // Both terrains occupy the same ground around the origin, so the farm starts hidden and only the
  // town shows. The starter receives both below.
  farm.setActive(false);
  placeWorldProps(world, "Play");
  gf::GameObject& spawnerObject = spawner(world);
  gf::GameObject& camera = lobbyCamera(world);
  const play::PlayUiRoots ui = play::buildPlayUi(world, *controller);

  // Wiring needs all three pieces; if one is null it is skipped and the rest of the scene is still
  // completed.
  if (player && ui.combatHud && ui.popup) wireCombatHud(*player, *ui.combatHud, *ui.popup);
  // This is the same template object that is registered as "Player", not a second one.
  starter->player = player;
  starter->enemySpawner = &spawnerObject;
  starter->lobbyCam = &camera;
  starter->lobbyUI = ui.lobbyUI;
  starter->inGameUI = ui.inGameUI;
  starter->Tarrain_obj1 = &town;
  starter->Tarrain_obj2 = &farm;
}

}  // namespace gf::content
