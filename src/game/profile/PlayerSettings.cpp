/*
 * Keeps three player choices in the preference store and puts two of them, invert and graphics
 * quality, into a running world. Nothing is cached here: each getter asks the store and the
 * settings table again on every call. Numbers are limited both when written and when read, because
 * a stored value may lie outside the range the table has now.
 */
#include "game/profile/PlayerSettings.h"

#include "game/profile/ProfileKeys.h"
#include "game/tables/GameTables.h"
#include "platform/core/World.h"
#include "platform/input/InputService.h"
#include "platform/prefs/PreferenceStore.h"

#include <algorithm>
#include <cmath>

namespace gf::game::settings {
namespace {

const SettingsTable::Range& lookRange() {
  return settingsTable().lookSensitivity;
}

// The table's range, or the neutral factor when the table was refused.
float clampFactor(float factor) {
  const SettingsTable::Range& r = lookRange();
  // Without a positive maximum the clamp below could only give 0 or less, and a factor of 0 would
  // stop the camera turning.
  if (r.max <= 0) return 1;
  // Has to come before the clamp: NaN compares false with both limits, so std::clamp would return
  // it unchanged.
  if (!std::isfinite(factor)) return r.defaultValue;
  return std::clamp(factor, r.min, r.max);
}

int qualityCount() {
  return static_cast<int>(settingsTable().quality.size());
}

}  // namespace

float lookSensitivity() {
  PreferenceStore& store = prefs();
  if (!store.hasKey(keys::kLookSensitivity)) return clampFactor(lookRange().defaultValue);
  return clampFactor(store.getFloat(keys::kLookSensitivity, lookRange().defaultValue));
}

void setLookSensitivity(float factor) {
  // Whole steps of the table, so repeated nudges land on round values.
  const float step = lookRange().step;
  // With a step of 0.25, a factor of 0.6 is 2.4 steps, rounds to 2 and is stored as 0.5. A step of
  // 0 skips this, as it would divide by zero.
  if (step > 0) factor = std::round(factor / step) * step;
  prefs().setFloat(keys::kLookSensitivity, clampFactor(factor));
}

bool invertLook() {
  return prefs().getInt(keys::kInvertLook) == 1;
}

void setInvertLook(bool on) {
  prefs().setInt(keys::kInvertLook, on ? 1 : 0);
}

int graphicsQuality() {
  const int count = qualityCount();
  // With no choices the upper limit below would be -1, under the lower one, which std::clamp does
  // not allow. With three choices, a stored 7 reads as 2.
  if (count == 0) return 0;
  PreferenceStore& store = prefs();
  const int index = store.hasKey(keys::kGraphicsQuality) ? store.getInt(keys::kGraphicsQuality)
                                                         : settingsTable().defaultQuality;
  return std::clamp(index, 0, count - 1);
}

void setGraphicsQuality(int index) {
  const int count = qualityCount();
  if (count == 0) return;
  prefs().setInt(keys::kGraphicsQuality, std::clamp(index, 0, count - 1));
}

std::string graphicsQualityName(int index) {
  const auto& choices = settingsTable().quality;
  if (index < 0 || index >= static_cast<int>(choices.size())) return {};
  return choices[static_cast<size_t>(index)].name;
}

RenderQuality renderQualityFor(int index) {
  const auto& choices = settingsTable().quality;
  if (index < 0 || index >= static_cast<int>(choices.size())) return {};
  const SettingsTable::Quality& q = choices[static_cast<size_t>(index)];
  return RenderQuality{q.shadowMapSize, q.renderScale}.clamped();
}

void applyToWorld(World& world) {
  // Until the player chooses, the input file's own invert setting stands.
  if (auto* input = world.service<InputService>(); input && prefs().hasKey(keys::kInvertLook)) {
    InputBindings bindings = input->bindings();
    // Only a differing flag is written back, on a copy that carries the other bindings along
    // unchanged.
    if (bindings.invertY != invertLook()) {
      bindings.invertY = invertLook();
      input->setBindings(std::move(bindings));
    }
  }
  // Unlike invert, this needs no stored choice: graphicsQuality() then gives the table's default.
  if (auto* render = world.service<RenderSettings>()) render->quality = renderQualityFor(graphicsQuality());
}

}  // namespace gf::game::settings
