#include "game/enemies/Health.h"

#include "game/enemies/LevelLink.h"
#include "game/enemies/SaturatedInt.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <string>

namespace gf::game {
namespace {

constexpr std::int32_t kBloodThreshold = 20;

// The last blow usually takes the health below 0; the player reads 0 %, not
// a negative share. The value itself stays as low as the blows took it.
std::string healthLabel(std::int32_t health) {
  return std::to_string(std::max<std::int32_t>(health, 0)) + "%";
}

}  // namespace

void Health::reflect(gf::ClassBuilder<Health>& c) {
  c.field("health", &Health::health)
      .field("textHealth", &Health::textHealth)
      .field("filler", &Health::filler)
      .field("Blood", &Health::Blood)
      .op("SetDamage", &Health::SetDamage)
      .op("SetHealthToFull", &Health::SetHealthToFull);
}

void Health::SetDamage(std::int32_t damage) {
  health = saturatedInt(std::int64_t{health} - damage);
  if (health == kBloodThreshold) {
    setBloodOpacity(0.2f);
  } else if (health < kBloodThreshold) {
    // 0.24 at 19, fully opaque at 0 and below.
    setBloodOpacity((static_cast<float>(kBloodThreshold) - static_cast<float>(health)) * 0.04f + 0.2f);
  }
}

void Health::SetHealthToFull() {
  health = 100;
}

void Health::start() {
  if (gf::Text* t = textHealth.get()) t->text = healthLabel(health);
}

void Health::fixedUpdate() {
  showHealth();
  // At exactly 20 the overlay keeps what the last blow set.
  if (health > kBloodThreshold) setBloodOpacity(0);
  watchPopup();
}

void Health::showHealth() {
  if (gf::Text* t = textHealth.get()) t->text = healthLabel(health);
  if (gf::Image* img = filler.get()) img->setFillAmount(static_cast<float>(health) / 100.0f);
}

void Health::setBloodOpacity(float alpha) {
  if (gf::RawImage* img = Blood.get()) img->color = gf::Color(1, 1, 1, std::clamp(alpha, 0.0f, 1.0f));
}

void Health::watchPopup() {
  const LevelLink& level = levelLink();
  if (!popup_ && level.findResultPopup) popup_ = level.findResultPopup(world());
  gf::Component* popup = popup_.get();
  if (!popup || !level.reportHealth) {
    if (!reportedMissingPopup_)
      gf::Log::error("Health: the scene has no WinLostPopup to report the result to");
    reportedMissingPopup_ = true;
    return;
  }
  level.reportHealth(*popup, health);
}

}  // namespace gf::game
