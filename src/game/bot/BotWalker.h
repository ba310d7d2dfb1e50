#pragma once

#include "game/bot/BotTuning.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <optional>
#include <random>
#include <vector>

namespace gf {
class World;
}

namespace gf::game {

// Where the bot walks when nothing is in sight: a street corner picked at
// random within reach, followed along the navigation mesh (a player knows
// the streets), corner by corner.
class BotWalker {
 public:
  BotWalker(World& world, const BotTuning& tuning, uint64_t seed);

  // The corner to head for from `feet`, when there is a walk.
  std::optional<glm::vec3> corner(const glm::vec3& feet);
  // Drops the walk (reached, stuck or stale); the next corner() picks another.
  void newGoal();

 private:
  bool plan(const glm::vec3& feet);

  World& world_;
  const BotTuning& tuning_;
  std::mt19937_64 rng_;
  std::vector<glm::vec3> corners_;
  size_t next_ = 0;
  // Where the walks went: the next goal is the candidate farthest from
  // these, so the bot sweeps the streets instead of pacing one corner.
  std::vector<glm::vec3> visited_;
  // Progress: a walk that gets nowhere for a while is dropped.
  glm::vec3 progressFrom_{0};
  int framesWithoutProgress_ = 0;
};

}  // namespace gf::game
