#pragma once

#include "game/bot/BotBrain.h"
#include "game/bot/BotEyes.h"
#include "game/bot/BotWalker.h"

#include <optional>

namespace gf::game {

class BotHands;

// One level fought by the bot: eyes, mind, walk and hands, frame by frame.
class BotFight {
 public:
  BotFight(World& world, const BotScreen& screen, const BotTuning& tuning, BotHands& hands, uint64_t seed);

  // Sees, decides and acts for this frame. False while there is nothing to
  // look through yet.
  bool frame();
  BotEyes& eyes() { return eyes_; }
  const BotBrain& brain() const { return brain_; }
  // What the bot saw last (the report reads its health from here).
  const std::optional<BotView>& lastView() const { return lastView_; }

 private:
  BotEyes eyes_;
  BotBrain brain_;
  BotWalker walker_;
  BotHands& hands_;
  std::optional<BotView> lastView_;
};

}  // namespace gf::game
