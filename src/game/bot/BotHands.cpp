#include "game/bot/BotHands.h"

#include "platform/core/Angles.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/InputService.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiService.h"

#include <algorithm>
#include <cmath>

namespace gf::game {
namespace {

// The bot's finger: touches count from 1; a high id keeps clear of real ones.
constexpr int kFinger = 41;
// Pushes this small teach nothing about the look speed.
constexpr float kSmallestTeachingPush = 0.05f;
constexpr float kLearnShare = 0.3f;
// A hand does not flick harder than this in one frame.
constexpr float kLargestPush = 40;

}  // namespace

BotHands::BotHands(World& world) : world_(world), input_(world.service<InputService>()) {}

void BotHands::act(const BotIntent& intent, const BotView& view) {
  if (!input_) return;
  // What the last push did to the view tells the stick's speed.
  if (lastYaw_ && std::abs(lastPush_.x) > kSmallestTeachingPush) {
    const float turned = signedAngle180(view.yawDegrees - *lastYaw_) / lastPush_.x;
    if (turned > 0.01f) degreesPerUnit_.x += (turned - degreesPerUnit_.x) * kLearnShare;
  }
  if (lastTilt_ && std::abs(lastPush_.y) > kSmallestTeachingPush) {
    const float turned = (view.elevationDegrees - *lastTilt_) / lastPush_.y;
    // Against the pitch limit the view does not move: nothing to learn there.
    if (turned > 0.01f && std::abs(view.elevationDegrees) < 75)
      degreesPerUnit_.y += (turned - degreesPerUnit_.y) * kLearnShare;
  }
  lastPush_ =
      glm::clamp(intent.turnDegrees / degreesPerUnit_, glm::vec2(-kLargestPush), glm::vec2(kLargestPush));
  lastYaw_ = view.yawDegrees;
  lastTilt_ = view.elevationDegrees;
  input_->setAxis("Camera", lastPush_.x, lastPush_.y);
  input_->setAxis("Movement", std::clamp(intent.move.x, -1.f, 1.f), std::clamp(intent.move.y, -1.f, 1.f));
  if (intent.fire != fireHeld_) {
    intent.fire ? input_->hold("Fire") : input_->release("Fire");
    fireHeld_ = intent.fire;
  }
  if (intent.run != runHeld_) {
    intent.run ? input_->hold("Run") : input_->release("Run");
    runHeld_ = intent.run;
  }
  for (const std::string& name : intent.presses) input_->press(name);
}

void BotHands::releaseAll() {
  if (!input_) return;
  input_->setAxis("Camera", 0, 0);
  input_->setAxis("Movement", 0, 0);
  if (fireHeld_) input_->release("Fire");
  if (runHeld_) input_->release("Run");
  fireHeld_ = runHeld_ = false;
  lastYaw_.reset();
  lastTilt_.reset();
  lastPush_ = {0, 0};
}

bool BotHands::tap(const std::string& path) {
  if (!input_ || pendingUp_) return false;
  auto* ui = world_.service<UiService>();
  GameObject* g = world_.find(path);
  if (!ui || !g || !g->activeInHierarchy()) {
    lastMiss_ = path + " is not on the screen";
    return false;
  }
  const glm::vec2 at = ui->screenRect(*g).centre();
  // A player taps what they see: the button there must be this one.
  const Button* under = ui->buttonAt(at);
  const Button* own = g->getComponentInParent<Button>();
  if (!under || under != own) {
    const GameObject* top = ui->hitTest(at);
    lastMiss_ = path + " is covered by " + (top ? top->path() : std::string("nothing that takes a tap"));
    return false;
  }
  input_->pointerDown(kFinger, at, true);
  pendingUp_ = PendingUp{at};
  return true;
}

void BotHands::finishTap() {
  if (!pendingUp_ || !input_) return;
  input_->pointerUp(kFinger, pendingUp_->at, true);
  pendingUp_.reset();
}

}  // namespace gf::game
