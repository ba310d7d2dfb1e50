/*
 * Sets a gameplay scene up in one pass from start. It hides the lobby, shows the spawner, picks
 * terrain and start point, creates the player there, and then gives the spawner its kill target
 * and the player to chase. The steps share state through EnemySpawner::instance and depend on
 * their order. A missing piece is logged and skipped, so the remaining steps still run.
 */
#include "game/flow/NetworkManager.h"

#include "game/flow/DDOL.h"
#include "game/flow/EnemySpawner.h"
#include "game/flow/FlowCalls.h"
#include "game/flow/LevelRules.h"
#include "game/flow/Level_Controller.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/nav/NavMeshService.h"
#include "platform/physics/PhysicsWorld.h"

namespace gf::game {

void NetworkManager::reflect(gf::ClassBuilder<NetworkManager>& c) {
  c.field("player", &NetworkManager::player);
  c.field("enemySpawner", &NetworkManager::enemySpawner);
  c.field("lobbyCam", &NetworkManager::lobbyCam);
  c.field("lobbyUI", &NetworkManager::lobbyUI);
  c.field("inGameUI", &NetworkManager::inGameUI);
  c.field("Tarrain_obj1", &NetworkManager::Tarrain_obj1);
  c.field("Tarrain_obj2", &NetworkManager::Tarrain_obj2);
}

namespace {
void setActive(const gf::ObjRef& object, bool active) {
  // An unset or vanished object is skipped silently, so the scene may leave out any of the
  // optional objects.
  if (gf::GameObject* g = object.get()) g->setActive(active);
}
}  // namespace

void NetworkManager::start() {
  startLevel();
}

void NetworkManager::startLevel() {
  playMusic(0);

  setActive(lobbyCam, false);
  setActive(lobbyUI, false);
  // The spawner object must be shown before its instance is read on the next line, as the error
  // message there assumes.
  setActive(enemySpawner, true);
  EnemySpawner* spawner = EnemySpawner::instance.get();
  if (!spawner) gf::Log::error("NetworkManager: no EnemySpawner.instance after showing enemySpawner");

  DDOL* ctx = runContext("NetworkManager");
  // The 0 is only a filler: without a context, neither the terrain choice nor the kill target
  // below uses the level.
  const int level = ctx ? ctx->Selected_Level : 0;
  // This must come before the player is created, because it may change Player_Pos_Number, which
  // selects the start point below.
  if (ctx) chooseTerrainAndStart(level);

  gf::GameObject* created = nullptr;
  if (spawner) {
    const int n = spawner->Player_Pos_Number;
    gf::GameObject* point =
        n >= 0 && n < static_cast<int>(spawner->Player_Pos.size()) ? spawner->Player_Pos[n].get() : nullptr;
    gf::GameObject* playerTemplate = player.get();
    if (!point)
      gf::Log::errorf("NetworkManager: EnemySpawner.Player_Pos has no start point {}; player not created", n);
    else if (!playerTemplate)
      gf::Log::error("NetworkManager: no player template set; player not created");
    else
      created =
          world().instantiate(*playerTemplate, point->transform().position(), point->transform().rotation());
  }

  // Runs whether or not a player was created.
  runHudSetUp();

  if (spawner && ctx) {
    Level_Controller* controller = Level_Controller::instace.get();
    if (!controller)
      gf::Log::error("NetworkManager: no Level_Controller.instace; kill target not set");
    else if (auto target = controller->zombieNumberFor(level))
      spawner->EnemyCounter = *target;
  }

  setActive(inGameUI, true);
  setActive(enemySpawner, true);
  // Passes on null when no player could be created; PlayerDeathPanel also finds the player through
  // this field.
  if (spawner) spawner->target = created;
}

void NetworkManager::chooseTerrainAndStart(int selectedLevel) {
  const LevelStartChoice choice = chooseLevelStart(selectedLevel);
  if (choice.terrain != TerrainChoice::Keep) {
    const bool first = choice.terrain == TerrainChoice::First;
    // Worked out before the switches below, which alter activeSelf. With the first terrain shown
    // and the second hidden, choosing First changes nothing and skips the rebuild, while choosing
    // the other makes changed true. An unset terrain counts as unchanged.
    const bool changed = (Tarrain_obj1 && Tarrain_obj1->activeSelf() != first) ||
                         (Tarrain_obj2 && Tarrain_obj2->activeSelf() == first);
    setActive(Tarrain_obj1, first);
    setActive(Tarrain_obj2, !first);
    if (changed) rebuildNavigation();
  }
  // Without a start number the spawner keeps the Player_Pos_Number it already has.
  if (choice.startNumber)
    if (EnemySpawner* spawner = EnemySpawner::instance.get())
      spawner->Player_Pos_Number = *choice.startNumber;
}

void NetworkManager::rebuildNavigation() {
  // The mesh was made from the terrain the scene was saved with; the zombies
  // must walk the one shown now.
  auto* physics = world().service<gf::PhysicsWorld>();
  auto* nav = world().service<gf::NavMeshService>();
  if (!physics || !nav) return;
  // The terrains have just been switched, so physics is brought up to date before its triangles
  // are collected.
  physics->syncTransforms();
  std::vector<glm::vec3> vertices;
  std::vector<int> indices;
  physics->collectStaticTriangles(vertices, indices);
  // An empty triangle list counts as a failure and never reaches build.
  if (indices.empty() || !nav->build(vertices, indices))
    gf::Log::error("NetworkManager: the navigation mesh of the shown terrain could not be built");
}

}  // namespace gf::game
