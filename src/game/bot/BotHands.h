#pragma once

#include "game/bot/BotView.h"

#include <optional>
#include <string>

namespace gf {
class InputService;
class World;
}  // namespace gf

namespace gf::game {

// The bot's hands on the devices: everything it does goes through the
// InputService's virtual buttons, axes and pointer events, the same calls a
// player's keyboard, mouse, pad or fingers make, so its runs can be recorded
// and replayed like a player's.
//
// The look stick's speed is learnt the way a player learns it: from how far
// the view turned for the last push, so any look sensitivity suits it.
class BotHands {
 public:
  explicit BotHands(World& world);

  // Moves, looks, fires and taps this frame's buttons. `view` is what the
  // intent was decided on (it tells how far the last push turned the view).
  void act(const BotIntent& intent, const BotView& view);
  // Lets go of everything (a level ended, the bot is leaving it).
  void releaseAll();

  // Taps the button under the object at `path` by a finger's down and up at
  // the middle of its screen rectangle, as a player's tap. False (and no tap)
  // when the object is not on screen or the tap would land on something else.
  bool tap(const std::string& path);
  // Why the last tap that failed did not happen.
  const std::string& lastMiss() const { return lastMiss_; }
  // True while a tap is half done (down sent, up due next frame).
  bool tapping() const { return pendingUp_.has_value(); }
  // Sends the up of a tap begun last frame; call once a frame before acting.
  void finishTap();

 private:
  World& world_;
  InputService* input_;
  glm::vec2 degreesPerUnit_{2, 2};  // learnt; starts at a usual look speed
  glm::vec2 lastPush_{0};
  std::optional<float> lastYaw_, lastTilt_;
  bool fireHeld_ = false, runHeld_ = false;
  struct PendingUp {
    glm::vec2 at;
  };
  std::optional<PendingUp> pendingUp_;
  std::string lastMiss_;
};

}  // namespace gf::game
