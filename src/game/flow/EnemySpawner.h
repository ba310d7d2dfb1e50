#pragma once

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

  float startHealth = 100;
  float startMoveSpeed = 1;
  float startDamage = 15;
  int startEXP = 3;
  int startFund = 5;
  float upgradeDuration = 60;
  float upgradeTimer = 0;

  float currentHealth = 100;
  float currentMoveSpeed = 1;
  float currentDamage = 15;
  int currentEXP = 3;
  int currentFund = 5;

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
