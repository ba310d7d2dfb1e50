#include "game/bot/BotFight.h"

#include "game/bot/BotHands.h"

namespace gf::game {
namespace {

// The walk's stream is kept apart from the aim's so either can change alone.
constexpr uint64_t kWalkStream = 0x9e3779b97f4a7c15ull;
// The camera is this high over the feet the walk is planned from.
constexpr float kEyeHeight = 1.6f;

}  // namespace

BotFight::BotFight(World& world, const BotScreen& screen, const BotTuning& tuning, BotHands& hands,
                   uint64_t seed)
    : eyes_(world, screen, tuning),
      brain_(tuning, seed),
      walker_(world, tuning, seed ^ kWalkStream),
      hands_(hands) {}

bool BotFight::frame() {
  std::optional<BotView> view = eyes_.look();
  if (!view) return false;
  view->walkCorner = walker_.corner(view->eye - glm::vec3(0, kEyeHeight, 0));
  const BotIntent intent = brain_.think(*view);
  if (intent.wantsNewWalkGoal) walker_.newGoal();
  hands_.act(intent, *view);
  lastView_ = std::move(view);
  return true;
}

}  // namespace gf::game
