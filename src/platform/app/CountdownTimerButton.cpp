/*
 * Keeps a countdown as one stored end time and derives the rest from it: the time left is that end
 * minus the clock, and ready means none is left. A click writes a new end time; `update` copies
 * the state to the button and label and, once time is up, runs the `onReady` calls. The stored key
 * is what tells a finished countdown from one never started.
 */
#include "platform/app/CountdownTimerButton.h"

#include "platform/app/AppServices.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace gf {
namespace {

std::optional<double> parseSeconds(const std::string& text) {
  double v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // The whole text must be one finite number. Empty text or trailing characters give no value,
  // which `remainingSeconds` treats as run out.
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

}  // namespace

double CountdownTimerButton::now() const {
  if (auto* app = world().service<AppServices>()) return app->clockSeconds();
  return world().time().unscaledTime;
}

double CountdownTimerButton::remainingSeconds() const {
  const auto end = parseSeconds(prefs().getString(storeKey()));
  if (!end) return 0;
  // With 1800 set, an end 5000 s away reads as 1800 and a past one as 0. A negative setting counts
  // as 0, which keeps the clamp bounds in order.
  return std::clamp(*end - now(), 0.0, std::max(0.0, double(countdownSeconds)));
}

std::string CountdownTimerButton::remainingText() const {
  const double left = remainingSeconds();
  if (left <= 0) return readyText;
  // Rounding up holds 00:00:01 until the time is really up; 3661.2 s becomes 3662 and shows
  // 01:01:02.
  const long s = static_cast<long>(std::ceil(left));
  return fmt::format("{:02}:{:02}:{:02}", s / 3600, (s / 60) % 60, s % 60);
}

void CountdownTimerButton::RewardButtonClicked() {
  if (!isReady()) return;
  // Text keeps the full precision of the clock (a float would not).
  prefs().setString(storeKey(), fmt::format("{}", now() + std::max(0.f, countdownSeconds)));
}

void CountdownTimerButton::update() {
  const bool ready = isReady();
  if (Button* b = button.get()) b->interactable = ready;
  if (Text* t = label.get()) t->text = remainingText();
  // A countdown that ran out is reported once, then forgotten, so the next
  // click starts a fresh one and a restart does not report it again.
  if (ready && prefs().hasKey(storeKey())) {
    // The key goes before the calls run, so an `onReady` call that restarts the countdown keeps
    // its new end time.
    prefs().deleteKey(storeKey());
    invokeAll(onReady, gameObject().path());
  }
}

void CountdownTimerButton::reflect(ClassBuilder<CountdownTimerButton>& c) {
  c.field("buttonID", &CountdownTimerButton::buttonID)
      .field("countdownSeconds", &CountdownTimerButton::countdownSeconds)
      .field("readyText", &CountdownTimerButton::readyText)
      .field("button", &CountdownTimerButton::button)
      .field("label", &CountdownTimerButton::label)
      .field("onReady", &CountdownTimerButton::onReady)
      .property("isReady", [](CountdownTimerButton& b) { return Value{b.isReady()}; })
      .property("remainingSeconds",
                [](CountdownTimerButton& b) { return Value{static_cast<float>(b.remainingSeconds())}; })
      .op("RewardButtonClicked", &CountdownTimerButton::RewardButtonClicked);
}

}  // namespace gf
