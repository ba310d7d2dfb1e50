#pragma once

namespace gf {
class TableObject;
}

namespace gf::game {

// assets/tables/spawner.json: the stats the spawner gives its first zombies
// and how they rise at every upgrade, once per upgrade period.
struct SpawnerTuning {
  struct Stats {
    float health = 0;
    float moveSpeed = 0;
    float damage = 0;
    int exp = 0;
    int fund = 0;
  };
  Stats start;
  float upgradeSeconds = 0;
  Stats rise;
  // Speed and damage rise only while below these.
  float moveSpeedRisesBelow = 0;
  float damageRisesBelow = 0;
};

SpawnerTuning readSpawnerTuning(const TableObject& root);

}  // namespace gf::game
