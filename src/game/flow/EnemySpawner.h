#pragma once

#include "game/tables/GameTables.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <optional>
#include <vector>

namespace gf::game {

class PrefabManager;

// One spawn group: the zombie spawn points used with one player start number.
struct Enemy_POS {
  std::vector<gf::ObjRef> Enemy_Spawn_Pos;
  static void reflect(gf::RecordBuilder<Enemy_POS>& b);
};

// Creates the zombies of a level in waves and holds the level's two kill
// counters. After a seven-second opening wait it creates one zombie at every
// spawn point of the active group on the level's rhythm, never beyond the
// level's zombie number; once a minute it raises the stats it writes into
// the template for the zombies still to come.
class EnemySpawner : public gf::Component {
  GF_COMPONENT(EnemySpawner, gf::Component)
 public:
  static inline gf::Ref<EnemySpawner> instance;

  float respawnDuration = 0;
  gf::ObjRef target;
  int Player_Pos_Number = 0;
  std::vector<gf::ObjRef> Player_Pos;
  std::vector<Enemy_POS> Enemy_Spawn_Pos;

  // The designer's values come from the spawner table (assets/tables/spawner.json);
  // a scene may still set its own.
  float startHealth = spawnerTuning().start.health;
  float startMoveSpeed = spawnerTuning().start.moveSpeed;
  float startDamage = spawnerTuning().start.damage;
  int startEXP = spawnerTuning().start.exp;
  int startFund = spawnerTuning().start.fund;
  float upgradeDuration = spawnerTuning().upgradeSeconds;
  float upgradeTimer = 0;

  float currentHealth = startHealth;
  float currentMoveSpeed = startMoveSpeed;
  float currentDamage = startDamage;
  int currentEXP = startEXP;
  int currentFund = startFund;

  int counter = 0;
  int EnemyCounter = 0;
  int Enemy_Kill_Counter = 0;
  float spawnTimer = 0;
  std::vector<gf::ObjRef> enemies;
  gf::Ref<PrefabManager> prefabManager;
  bool StopSpawn = false;
  bool WaitForMatchStart = false;

  void awake() override;
  void start() override;
  void update() override;

  void SpawnEnemy();
  void UpgradeEnemy();
  gf::Routine waitingForMatch_Start();

  // The level's zombie number (Level_Controller.Zombie_Numbers for the
  // selected level), or nothing after logging what is missing.
  std::optional<int> zombieNumber();

  static void reflect(gf::ClassBuilder<EnemySpawner>& c);

 private:
  void writeTemplate(gf::GameObject& zombieTemplate);
  bool reportedMissingNumber_ = false;
  bool reportedIncompleteTemplate_ = false;
};

}  // namespace gf::game
