/*
 * Shows the player's wounds by comparing health with the value seen at the previous update. A drop
 * starts a flash, a camera shake and a sound in onBlow(); the vignette then adds the fading flash
 * to a tint that grows as health falls, and the veil closes after death. The shake is applied
 * separately in lateUpdate(), which takes back its own last turn before adding a new one.
 */
#include "game/hud/HurtFeedback.h"

#include "game/audio/OneShotSound.h"
#include "game/enemies/HealthManager.h"
#include "game/flow/EnemySpawner.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace gf::game {

void HurtFeedback::reflect(gf::ClassBuilder<HurtFeedback>& c) {
  c.field("player", &HurtFeedback::player)
      .field("vignette", &HurtFeedback::vignette)
      .field("deathVeil", &HurtFeedback::deathVeil)
      .field("hurtSound", &HurtFeedback::hurtSound)
      .field("fullHealth", &HurtFeedback::fullHealth)
      .field("bloodFromHealth", &HurtFeedback::bloodFromHealth)
      .field("bloodMaxAlpha", &HurtFeedback::bloodMaxAlpha)
      .field("blowFlash", &HurtFeedback::blowFlash)
      .field("blowFlashSeconds", &HurtFeedback::blowFlashSeconds)
      .field("shakeSeconds", &HurtFeedback::shakeSeconds)
      .field("shakeDegrees", &HurtFeedback::shakeDegrees)
      .field("shakeHertz", &HurtFeedback::shakeHertz)
      .field("veilSeconds", &HurtFeedback::veilSeconds)
      .field("veilAlpha", &HurtFeedback::veilAlpha);
}

// The player arrives after the HUD; look until found.
HealthManager* HurtFeedback::playerHealth() {
  if (!player)
    if (EnemySpawner* spawner = EnemySpawner::instance.get())
      if (gf::GameObject* target = spawner->target.get()) player = target->getComponent<HealthManager>();
  return player.get();
}

gf::Camera* HurtFeedback::playerCamera() {
  if (!camera_)
    if (HealthManager* health = playerHealth()) camera_ = health->getComponentInChildren<gf::Camera>();
  return camera_.get();
}

// The square root makes the tint rise fastest at the first loss. With bloodFromHealth at 50, a
// health of 32 has lost 0.36 and gives 0.6 of bloodMaxAlpha; at 50 or more it gives 0.
float HurtFeedback::bloodAlpha(float health) const {
  if (bloodFromHealth <= 0) return 0;
  const float lost = std::clamp((bloodFromHealth - health) / bloodFromHealth, 0.f, 1.f);
  // Thin at first, so a scratch reads as one and the last blows as a warning.
  return bloodMaxAlpha * std::sqrt(lost);
}

void HurtFeedback::onBlow() {
  flash_ = blowFlash;
  shakeLeft_ = shakeSeconds;
  shakeTime_ = 0;
  if (hurtSound)
    playOneShotSound(gameObject(), hurtSound, "HurtFeedback");
  else
    reportOnce("no hurtSound; blows are silent");
}

void HurtFeedback::showBlood(float health, float dt) {
  // Falls in a straight line, from blowFlash to zero in blowFlashSeconds.
  if (blowFlashSeconds > 0) flash_ = std::max(0.f, flash_ - dt * blowFlash / blowFlashSeconds);
  gf::Image* img = vignette.get();
  if (!img) {
    reportOnce("no vignette image; the blood does not show");
    return;
  }
  img->color.a = std::clamp(bloodAlpha(health) + flash_, 0.f, 1.f);
}

void HurtFeedback::showVeil(bool dead, float dt) {
  veilTime_ = dead ? veilTime_ + dt : 0;
  gf::Image* img = deathVeil.get();
  if (!img) {
    reportOnce("no deathVeil image; the view does not dim at death");
    return;
  }
  // With no veilSeconds set, the veil closes at once on death instead of dividing by zero.
  const float grown = veilSeconds > 0 ? std::min(1.f, veilTime_ / veilSeconds) : (dead ? 1.f : 0.f);
  // Eased in: the colour drains first, then the dark closes.
  img->color.a = veilAlpha * grown * grown * (3 - 2 * grown);
}

void HurtFeedback::update() {
  HealthManager* health = playerHealth();
  if (!health) return;
  const float dt = world().time().deltaTime;
  const float now = health->health;
  // The first health seen has nothing to be compared with, so it only sets the baseline.
  if (seenPlayer_ && now < lastHealth_) onBlow();
  seenPlayer_ = true;
  lastHealth_ = now;
  showBlood(std::min(now, fullHealth), dt);
  showVeil(health->IsDead(), dt);
}

void HurtFeedback::lateUpdate() {
  shakeCamera(world().time().deltaTime);
}

void HurtFeedback::shakeCamera(float dt) {
  gf::Camera* cam = playerCamera();
  if (!cam) return;
  glm::quat& turn = cam->transform().localRotation;
  // Takes back the last shake only if the camera still stands where the shake left it. If other
  // code has turned it since, restoring would wipe out that turn. This comes before the early
  // return, so a finished shake leaves no tilt behind.
  if (shaken_ && turn == shakenTo_) turn = unshaken_;
  shaken_ = false;
  // The falling death camera owns the view once the player is down.
  const bool dead = player && player->IsDead();
  if (shakeLeft_ <= 0 || dead || shakeSeconds <= 0) return;
  shakeLeft_ -= dt;
  shakeTime_ += dt;
  // A jolt that dies away, wobbling on two unrelated frequencies so it reads
  // as a knock, not a sway.
  const float fade = std::max(0.f, shakeLeft_) / shakeSeconds;
  // Squaring makes the jolt die quickly: with half the time left, a quarter of shakeDegrees
  // remains.
  const float amount = glm::radians(shakeDegrees) * fade * fade;
  const float phase = 6.2831853f * shakeHertz * shakeTime_;
  const glm::vec3 wobble{std::sin(phase) * amount, std::sin(phase * 1.37f + 1.1f) * amount * 0.8f,
                         std::sin(phase * 0.71f + 2.3f) * amount * 0.6f};
  unshaken_ = turn;
  shakenTo_ = turn * glm::quat(wobble);
  turn = shakenTo_;
  shaken_ = true;
}

}  // namespace gf::game
