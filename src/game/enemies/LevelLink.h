#pragma once

#include <cstdint>

namespace gf {
class Component;
class World;
}  // namespace gf

namespace gf::game {

class HealthManager;

// What the health of enemies and of the player tells the level they fight
// in. The level (its kill count, its completion check, its result popup)
// belongs to the level flow, which fills these in at start-up, so nothing
// here names it. A call that was never filled in is reported by its caller.
struct LevelLink {
  // A spawned zombie died: count the kill.
  void (*countKill)(HealthManager& zombie) = nullptr;
  // A body (a zombie or the player) died: check whether the level is over.
  void (*checkCompletion)(HealthManager& body) = nullptr;
  // The popup of `world` that keeps the totals of a level against
  // behaviour-driven enemies, or null.
  Component* (*findResultPopup)(const World& world) = nullptr;
  // Tells that popup the player's integer health, every physics step.
  void (*reportHealth)(Component& popup, std::int32_t health) = nullptr;
  // A behaviour-driven enemy died: count it into that popup's kill total.
  void (*countEnemyDeath)(Component& popup) = nullptr;
};

// The one link, shared by every enemy and the player.
LevelLink& levelLink();

}  // namespace gf::game
