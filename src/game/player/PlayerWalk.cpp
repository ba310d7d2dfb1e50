/*
 * Times the footstep, jump and landing sounds on the fixed step, from the state of the player's
 * controller. The start step caches the sibling components; after that, fixedUpdate advances two
 * timers, takes the pace from the listener's movement state and hands a due sound to playStep or
 * play. Walking and running share one step timer, while the jump flags carry a jump from its first
 * sound to its landing across many fixed steps.
 */
#include "game/player/PlayerWalk.h"

#include "game/enemies/Health.h"
#include "game/enemies/HealthManager.h"
#include "game/player/PlayerBehaviorListener.h"
#include "game/player/PlayerLife.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/character/FirstPersonController.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/input/InputService.h"

#include <string>

namespace gf::game {

void PlayerWalk::reflect(gf::ClassBuilder<PlayerWalk>& c) {
  c.field("timer", &PlayerWalk::timer)
      .field("timerJump", &PlayerWalk::timerJump)
      .field("waitTimeWalk", &PlayerWalk::waitTimeWalk)
      .field("walkStepSeconds", &PlayerWalk::walkStepSeconds)
      .field("aimingWalkStepSeconds", &PlayerWalk::aimingWalkStepSeconds)
      .field("waitTimeRun", &PlayerWalk::waitTimeRun)
      .field("waitJump", &PlayerWalk::waitJump)
      .field("audioWalk", &PlayerWalk::audioWalk)
      .field("audioRun", &PlayerWalk::audioRun)
      .field("audioJump", &PlayerWalk::audioJump)
      .field("audioLanding", &PlayerWalk::audioLanding)
      .field("walkVariants", &PlayerWalk::walkVariants)
      .field("runVariants", &PlayerWalk::runVariants)
      .property("run", [](PlayerWalk& w) { return gf::Value{w.run}; })
      .property("jump", [](PlayerWalk& w) { return gf::Value{w.jump}; })
      .property("jumpPlay", [](PlayerWalk& w) { return gf::Value{w.jumpPlay}; });
}

void PlayerWalk::start() {
  controller_ = getComponent<gf::FirstPersonController>();
  PlBehaviorListr = getComponent<PlayerBehaviorListener>();
  playerHealth = getComponent<Health>();
  playerBody_ = getComponent<HealthManager>();
  if (!controller_) reportOnce("no FirstPersonController on the player; no footsteps");
  if (!PlBehaviorListr) reportOnce("no PlayerBehaviorListener on the player; every step is a walking step");
  checkVariants(walkVariants, "walkVariants");
  checkVariants(runVariants, "runVariants");
}

// Only reports: an unknown name stays in its list and can still be picked.
void PlayerWalk::checkVariants(const std::vector<std::string>& variants, const char* field) {
  for (const std::string& name : variants)
    if (!gf::SoundLibrary::has(name))
      reportOnce(std::string(field) + " names '" + name + "', which is no sound; that step is silent");
}

// Falls back to play() both for a missing source, which is reported there, and for an empty list,
// which plays the source's own clip.
void PlayerWalk::playStep(gf::Ref<gf::AudioSource>& sound, const char* field,
                          const std::vector<std::string>& variants) {
  gf::AudioSource* s = sound.get();
  if (!s || variants.empty()) return play(sound, field);
  const int n = static_cast<int>(variants.size());
  int pick = gf::Random::range(0, n);
  // A repeat is moved on by 1 to n - 1 places, which can never come back to itself: with n = 3 and
  // pick 1, adding 1 or 2 gives 2 or 0. This needs range() to exclude its upper bound. A list of
  // one has to repeat.
  if (n > 1 && pick == lastVariant_) pick = (pick + 1 + gf::Random::range(0, n - 1)) % n;
  lastVariant_ = pick;
  s->playClip(variants[static_cast<size_t>(pick)]);
}

void PlayerWalk::play(gf::Ref<gf::AudioSource>& sound, const char* field) {
  if (gf::AudioSource* s = sound.get())
    s->play();
  else
    reportOnce(std::string(field) + " is not set; that sound is not played");
}

void PlayerWalk::fixedUpdate() {
  // Leaves before the timers advance, so they stand still while the player is dead.
  if (!playerAlive(playerHealth.get(), playerBody_.get())) return;
  const gf::FirstPersonController* body = controller_.get();
  if (!body) return;  // reported at start
  const float step = world().time().fixedDeltaTime;
  timer += step;
  timerJump += step;

  const PlayerBehaviorListener* listener = PlBehaviorListr.get();
  run = listener && listener->MovementState == PlayerBehavior::Run;
  // Steps need ground underfoot: a body sliding off a ledge makes none.
  if (run) {
    // The timer keeps growing while the body stands still, so the first step after a pause sounds
    // at once.
    if (body->m_IsGrounded && timer >= waitTimeRun && body->speedCur > 0) {
      playStep(audioRun, "audioRun", runVariants);
      timer = 0;
    }
  } else if (body->m_IsGrounded && timer >= waitTimeWalk && body->speedCur > 0 && !body->m_Jumping) {
    playStep(audioWalk, "audioWalk", walkVariants);
    timer = 0;
  }

  // The flag `jump` outlasts m_Jumping, and jumpPlay lets the sound start just once per jump.
  if (body->m_Jumping || jump) {
    jump = true;
    if (!jumpPlay) {
      play(audioJump, "audioJump");
      timerJump = 0;
      jumpPlay = true;
    }
  }
  // The jump sound has set timerJump to 0, so a body still counted as grounded at take-off sounds
  // no landing until waitJump has passed.
  if (timerJump >= waitJump && jumpPlay && body->m_IsGrounded) {
    play(audioLanding, "audioLanding");
    jump = false;
    jumpPlay = false;
  }

  const auto* input = world().service<gf::InputService>();
  // Set after the step test, so a change of pace counts from the next fixed step.
  waitTimeWalk = input && input->getButton("Aiming") ? aimingWalkStepSeconds : walkStepSeconds;
}

}  // namespace gf::game
