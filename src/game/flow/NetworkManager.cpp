#include "game/flow/NetworkManager.h"

#include "game/flow/DDOL.h"
#include "game/flow/EnemySpawner.h"
#include "game/flow/FlowCalls.h"
#include "game/flow/LevelRules.h"
#include "game/flow/Level_Controller.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"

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
  setActive(enemySpawner, true);
  EnemySpawner* spawner = EnemySpawner::instance.get();
  if (!spawner) gf::Log::error("NetworkManager: no EnemySpawner.instance after showing enemySpawner");

  DDOL* ctx = runContext("NetworkManager");
  const int level = ctx ? ctx->Selected_Level : 0;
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
  if (spawner) spawner->target = created;
}

void NetworkManager::chooseTerrainAndStart(int selectedLevel) {
  const LevelStartChoice choice = chooseLevelStart(selectedLevel);
  if (choice.terrain != TerrainChoice::Keep) {
    setActive(Tarrain_obj1, choice.terrain == TerrainChoice::First);
    setActive(Tarrain_obj2, choice.terrain == TerrainChoice::Second);
  }
  if (choice.startNumber)
    if (EnemySpawner* spawner = EnemySpawner::instance.get())
      spawner->Player_Pos_Number = *choice.startNumber;
}

}  // namespace gf::game
