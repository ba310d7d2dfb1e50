#include "game/bot/BotWalker.h"

#include "platform/core/World.h"
#include "platform/nav/NavMeshService.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gf::game {
namespace {

// Candidates for a goal weighed in one frame.
constexpr int kTriesAFrame = 8;
constexpr size_t kVisitedKept = 12;
// A walk that has not moved the bot this far in this many frames is stuck.
constexpr float kProgressMetres = 1;
constexpr int kStuckFrames = 240;
constexpr float kNearestGoalShare = 0.3f;  // of the farthest goal distance
constexpr float kFloorSearchMetres = 4;

float flat(const glm::vec3& a, const glm::vec3& b) {
  return std::hypot(a.x - b.x, a.z - b.z);
}

}  // namespace

BotWalker::BotWalker(World& world, const BotTuning& tuning, uint64_t seed)
    : world_(world), tuning_(tuning), rng_(seed) {}

void BotWalker::newGoal() {
  corners_.clear();
  next_ = 0;
}

bool BotWalker::plan(const glm::vec3& feet) {
  auto* nav = world_.service<NavMeshService>();
  if (!nav || !nav->hasMesh()) return false;
  std::uniform_real_distribution<float> angle(0, 2 * std::numbers::pi_v<float>);
  std::uniform_real_distribution<float> reach(tuning_.walk.waypointMaxMetres * kNearestGoalShare,
                                              tuning_.walk.waypointMaxMetres);
  for (int i = 0; i < kTriesAFrame; ++i) {
    const float a = angle(rng_), r = reach(rng_);
    const auto goal =
        nav->samplePosition(feet + glm::vec3(std::sin(a) * r, 0, std::cos(a) * r), kFloorSearchMetres);
    if (!goal) continue;
    const auto path = nav->findPath(feet, *goal);
    if (!path || path->corners.size() < 2) continue;
    corners_ = path->corners;
    next_ = 1;
    return true;
  }
  return false;
}

std::optional<glm::vec3> BotWalker::corner(const glm::vec3& feet) {
  if (flat(feet, progressFrom_) > kProgressMetres) {
    progressFrom_ = feet;
    framesWithoutProgress_ = 0;
  } else if (++framesWithoutProgress_ > kStuckFrames && !corners_.empty()) {
    // Standing still (fighting, or against a wall): a fresh walk from here.
    visited_.push_back(feet);
    newGoal();
    framesWithoutProgress_ = 0;
  }
  while (next_ < corners_.size() && flat(corners_[next_], feet) < tuning_.walk.waypointReachedMetres) ++next_;
  if (next_ >= corners_.size() && !plan(feet)) return std::nullopt;
  return corners_[next_];
}

}  // namespace gf::game
