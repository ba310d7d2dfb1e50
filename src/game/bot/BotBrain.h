#pragma once

#include "game/bot/BotTuning.h"
#include "game/bot/BotView.h"

#include <cstdint>
#include <map>
#include <optional>
#include <random>

namespace gf::game {

// The bot player's mind in a level: from what it sees (BotView) to what its
// hands do (BotIntent), one frame at a time. It turns to the nearest threat
// after a human reaction time, aims for the head with a human spread, fires
// when the crosshair is on, reloads, switches guns that ran dry, throws
// grenades at groups, heals when low, backs off when crowded, and otherwise
// walks the streets and looks around. Its draws come from a stream of its
// own, so a seeded run replays and the game's draws are not disturbed.
class BotBrain {
 public:
  BotBrain(BotTuning tuning, uint64_t seed);

  BotIntent think(const BotView& view);

  // Readouts (tests, the report).
  std::optional<uint64_t> target() const { return target_; }
  bool throwingGrenade() const { return grenadeStage_ != GrenadeStage::None; }
  bool backingOff(double now) const { return now < backOffUntil_; }

 private:
  enum class GrenadeStage { None, Drawing, Throwing, Releasing, Returning, BombAiming };
  struct Memory {
    glm::vec3 head{0};
    glm::vec3 feet{0};
    double seenAt = 0;
  };

  void remember(const BotView& view);
  // The nearest enemy seen now, else the nearest remembered one.
  std::optional<uint64_t> pickThreat(const BotView& view) const;
  const SeenEnemy* visible(const BotView& view, uint64_t id) const;
  void acquire(uint64_t id, const BotView& view);
  void aimAt(const BotView& view, const glm::vec3& point, float offsetYaw, float offsetTilt, BotIntent& out,
             float& errorDegrees) const;
  void keepGunsFed(const BotView& view, BotIntent& out);
  bool heal(const BotView& view, BotIntent& out);
  bool grenade(const BotView& view, const SeenEnemy* aimed, BotIntent& out);
  void move(const BotView& view, BotIntent& out);
  void scan(const BotView& view, BotIntent& out);
  int enemiesWithin(const glm::vec3& centre, float radius) const;
  float gauss();
  void redrawSpread();

  BotTuning tuning_;
  std::mt19937_64 rng_;
  std::map<uint64_t, Memory> memory_;
  std::optional<uint64_t> target_;
  double targetSince_ = 0;
  float reaction_ = 0;
  float spreadYaw_ = 0, spreadTilt_ = 0;
  std::optional<int> lastMagazine_;
  std::optional<float> lastHealth_;
  double nextFirePulse_ = 0;
  bool fireHeldLastFrame_ = false;
  double reloadReadyAt_ = 0, switchReadyAt_ = 0, healReadyAt_ = 0, grenadeReadyAt_ = 0;
  GrenadeStage grenadeStage_ = GrenadeStage::None;
  double grenadeStageAt_ = 0;
  glm::vec3 grenadeAim_{0};
  double backOffUntil_ = 0;
  float backOffStrafe_ = 1;
  double lastThreatAt_ = -1e9;
  std::optional<float> lookBackYaw_;  // hurt with nothing in sight: turn to see what hit
};

}  // namespace gf::game
