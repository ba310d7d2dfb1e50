/*
 * Runs the zombie waves of a level from two timers that update() advances. start() settles the
 * pause between waves, seeds the current stats and fetches the template, and a routine holds back
 * the first wave. Each wave writes the current stats into the shared template and instantiates it
 * at the points of the group chosen by Player_Pos_Number, while counter tracks the zombies created
 * against the level's number. UpgradeEnemy() changes only the current stats, which reach zombies
 * through the next template write.
 */
#include "game/flow/EnemySpawner.h"

#include "game/enemies/Chasing.h"
#include "game/enemies/HealthManager.h"
#include "game/flow/DDOL.h"
#include "game/flow/FlowCalls.h"
#include "game/flow/KillReward.h"
#include "game/flow/LevelRules.h"
#include "game/flow/Level_Controller.h"
#include "game/flow/PrefabManager.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/nav/NavMeshAgent.h"

#include <algorithm>

namespace gf::game {

void Enemy_POS::reflect(gf::RecordBuilder<Enemy_POS>& b) {
  b.field("Enemy_Spawn_Pos", &Enemy_POS::Enemy_Spawn_Pos);
}

void EnemySpawner::reflect(gf::ClassBuilder<EnemySpawner>& c) {
  c.staticRef("instance", &instance);
  c.field("respawnDuration", &EnemySpawner::respawnDuration);
  c.field("target", &EnemySpawner::target);
  c.field("Player_Pos_Number", &EnemySpawner::Player_Pos_Number);
  c.field("Player_Pos", &EnemySpawner::Player_Pos);
  c.field("Enemy_Spawn_Pos", &EnemySpawner::Enemy_Spawn_Pos);
  c.field("startHealth", &EnemySpawner::startHealth);
  c.field("startMoveSpeed", &EnemySpawner::startMoveSpeed);
  c.field("startDamage", &EnemySpawner::startDamage);
  c.field("startEXP", &EnemySpawner::startEXP);
  c.field("startFund", &EnemySpawner::startFund);
  c.field("upgradeDuration", &EnemySpawner::upgradeDuration);
  c.field("upgradeTimer", &EnemySpawner::upgradeTimer);
  c.field("currentHealth", &EnemySpawner::currentHealth);
  c.field("currentMoveSpeed", &EnemySpawner::currentMoveSpeed);
  c.field("currentDamage", &EnemySpawner::currentDamage);
  c.field("currentEXP", &EnemySpawner::currentEXP);
  c.field("currentFund", &EnemySpawner::currentFund);
  c.field("counter", &EnemySpawner::counter);
  c.field("EnemyCounter", &EnemySpawner::EnemyCounter);
  c.field("Enemy_Kill_Counter", &EnemySpawner::Enemy_Kill_Counter);
  c.field("spawnTimer", &EnemySpawner::spawnTimer);
  c.field("enemies", &EnemySpawner::enemies);
  c.field("prefabManager", &EnemySpawner::prefabManager);
  c.field("StopSpawn", &EnemySpawner::StopSpawn);
  c.field("WaitForMatchStart", &EnemySpawner::WaitForMatchStart);
  c.op("SpawnEnemy", &EnemySpawner::SpawnEnemy);
  c.op("UpgradeEnemy", &EnemySpawner::UpgradeEnemy);
}

void EnemySpawner::awake() {
  instance = this;
}

void EnemySpawner::start() {
  // Without a run context or a pause for this level, respawnDuration keeps the value it already
  // has.
  if (DDOL* ctx = runContext("EnemySpawner")) {
    if (auto pause = respawnDurationFor(ctx->Selected_Level)) {
      respawnDuration = *pause;
      gf::Log::infof("Respawn ...... {}", gf::formatFloat(respawnDuration));
    }
  }

  // Copied again here because a scene may have set the start values after the member initialisers
  // took theirs from the table.
  currentHealth = startHealth;
  currentMoveSpeed = startMoveSpeed;
  currentDamage = startDamage;
  currentEXP = startEXP;
  currentFund = startFund;

  prefabManager = PrefabManager::GetInstance();
  if (PrefabManager* registry = prefabManager.get()) {
    gf::ObjRef zombie = registry->GetPrefab("Zombie");
    // Appended at the back, while SpawnEnemy() uses the front, so an entry already in the list
    // wins over this one.
    if (zombie)
      enemies.push_back(zombie);
    else
      gf::Log::error("EnemySpawner: PrefabManager has no template \"Zombie\"");
  } else {
    gf::Log::error("EnemySpawner: no PrefabManager in the scene");
  }

  startRoutine(waitingForMatch_Start());
}

gf::Routine EnemySpawner::waitingForMatch_Start() {
  co_await gf::WaitSeconds{7};
  // True means the opening wait is over, despite the name; update() holds the spawn timer still
  // until then.
  WaitForMatchStart = true;
}

std::optional<int> EnemySpawner::zombieNumber() {
  DDOL* ctx = DDOL::Inst.get();
  Level_Controller* controller = Level_Controller::instace.get();
  std::optional<int> number;
  if (ctx && controller) number = controller->zombieNumberFor(ctx->Selected_Level);
  // update() asks every frame once the pause has run out, so this message is limited to one per
  // spawner.
  if (!number && !reportedMissingNumber_) {
    reportedMissingNumber_ = true;
    gf::Log::errorf("EnemySpawner: no zombie number for the level ({}); no waves",
                    !ctx          ? "no DDOL.Inst"
                    : !controller ? "no Level_Controller.instace"
                                  : "see above");
  }
  return number;
}

void EnemySpawner::update() {
  const float dt = world().time().deltaTime;
  if (WaitForMatchStart) {
    // The pause also precedes the first wave: with spawnTimer starting at 0 and a pause of 5, that
    // wave comes about 12 seconds after start().
    if (spawnTimer < respawnDuration) {
      spawnTimer += dt;
    } else if (auto number = zombieNumber(); number && counter != *number) {
      SpawnEnemy();
    }
  }
  // Runs during the opening wait too, and after the spawn step, so a wave due in the same frame
  // still gets the old stats.
  if (upgradeTimer < upgradeDuration)
    upgradeTimer += dt;
  else
    UpgradeEnemy();
}

void EnemySpawner::SpawnEnemy() {
  gf::Log::info("Spawn.........");
  if (spawnTimer < respawnDuration) return;

  const auto number = zombieNumber();
  const bool hasGroup =
      Player_Pos_Number >= 0 && Player_Pos_Number < static_cast<int>(Enemy_Spawn_Pos.size());
  gf::GameObject* zombieTemplate = enemies.empty() ? nullptr : enemies.front().get();
  if (!hasGroup)
    gf::Log::errorf("EnemySpawner: Enemy_Spawn_Pos has no spawn group {}; no wave", Player_Pos_Number);
  else if (!zombieTemplate)
    gf::Log::error("EnemySpawner: no zombie template in enemies; no wave");
  else if (number) {
    // A copy: creating a zombie runs its components' code, which must not be
    // able to pull the list out from under this loop.
    const std::vector<gf::ObjRef> points = Enemy_Spawn_Pos[Player_Pos_Number].Enemy_Spawn_Pos;
    for (const gf::ObjRef& pointRef : points) {
      gf::GameObject* point = pointRef.get();
      if (!point) {
        gf::Log::errorf("EnemySpawner: spawn group {} holds an empty spawn point", Player_Pos_Number);
        continue;
      }
      writeTemplate(*zombieTemplate);
      // With a number of 10 and a group of 4 points, the waves bring 4, 4 and 2: counter reaches
      // 10 at the third wave's second point, StopSpawn is set, and the last two points create
      // nothing.
      if (!StopSpawn) {
        world().instantiate(*zombieTemplate, point->transform().position(), point->transform().rotation());
        ++counter;
      }
      if (counter == *number) StopSpawn = true;
    }
  }
  // Reset even when no wave came out, so a missing group or template is logged once per pause
  // instead of every frame.
  spawnTimer = 0;
}

void EnemySpawner::writeTemplate(gf::GameObject& zombieTemplate) {
  auto* chase = zombieTemplate.getComponent<Chasing>();
  auto* agent = zombieTemplate.getComponent<gf::NavMeshAgent>();
  auto* health = zombieTemplate.getComponent<HealthManager>();
  auto* reward = zombieTemplate.getComponent<KillReward>();
  if (chase) {
    chase->target = target;
    chase->damage = currentDamage;
  }
  if (agent) {
    agent->speed = currentMoveSpeed;
    // Turning speed has a floor of 200: a move speed of 3 gives 123 and is lifted to 200, and only
    // speeds above 80 exceed it.
    agent->angularSpeed = std::max(currentMoveSpeed + 120.f, 200.f);
  }
  if (health) health->health = currentHealth;
  if (reward) {
    reward->exp = currentEXP;
    reward->fund = currentFund;
  }
  if ((!chase || !agent || !health || !reward) && !reportedIncompleteTemplate_) {
    reportedIncompleteTemplate_ = true;
    gf::Log::errorf("EnemySpawner: the zombie template \"{}\" lacks{}{}{}{}; those settings are not written",
                    zombieTemplate.name, chase ? "" : " Chasing", agent ? "" : " NavMeshAgent",
                    health ? "" : " HealthManager", reward ? "" : " KillReward");
  }
}

void EnemySpawner::UpgradeEnemy() {
  gf::Log::info("ENEMY UPGRADED");
  const SpawnerTuning& t = spawnerTuning();
  currentHealth += t.rise.health;
  // The limit is tested before adding, so the last rise can pass it: with a limit of 5 and a rise
  // of 0.5, 4.8 becomes 5.3 and then stays.
  if (currentMoveSpeed < t.moveSpeedRisesBelow) currentMoveSpeed += t.rise.moveSpeed;
  if (currentDamage < t.damageRisesBelow) currentDamage += t.rise.damage;
  currentEXP += t.rise.exp;
  currentFund += t.rise.fund;
  upgradeTimer = 0;
}

}  // namespace gf::game
