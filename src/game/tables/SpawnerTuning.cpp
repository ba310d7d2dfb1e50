/*
 * Reads the spawner's starting stats, its upgrade period, the rise per upgrade and the limits of
 * that rise from parsed JSON. One reader serves both stat blocks, so start and rise have the same
 * keys and bounds.
 */
#include "game/tables/SpawnerTuning.h"

#include "platform/core/Tables.h"

namespace gf::game {
namespace {

constexpr float kMostStat = 1e6f;
constexpr int kMostReward = 1'000'000;
constexpr float kFastest = 100;  // metres a second

SpawnerTuning::Stats readStats(const TableObject& row) {
  SpawnerTuning::Stats s;
  s.health = row.number("health", 0, kMostStat);
  s.moveSpeed = row.number("moveSpeed", 0, kFastest);
  s.damage = row.number("damage", 0, kMostStat);
  s.exp = row.integer("exp", 0, kMostReward);
  s.fund = row.integer("fund", 0, kMostReward);
  return s;
}

}  // namespace

SpawnerTuning readSpawnerTuning(const TableObject& root) {
  root.expectFormat(1);
  SpawnerTuning t;
  t.start = readStats(root.object("start"));
  // Zero would upgrade on every frame.
  t.upgradeSeconds = root.number("upgradeSeconds", 0.1f, 24 * 3600);
  // The lower bound of 0 applies here too, so no stat can be set to fall at an upgrade.
  t.rise = readStats(root.object("rise"));
  const TableObject below = root.object("riseOnlyBelow");
  t.moveSpeedRisesBelow = below.number("moveSpeed", 0, kFastest);
  t.damageRisesBelow = below.number("damage", 0, kMostStat);
  return t;
}

}  // namespace gf::game
