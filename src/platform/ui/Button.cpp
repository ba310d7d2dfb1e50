/*
 * Keeps a button's click listeners, decides whether a click may be taken and runs it. canClick()
 * only answers; invokeClick() does not ask it, so a caller that wants the checks makes them first.
 */
#include "platform/ui/Button.h"

#include "platform/core/GameObject.h"

#include <algorithm>

namespace gf {

Button::ListenerId Button::addListener(std::function<void()> listener) {
  // Ids count up and are not reused after a removal, so a stale id removes nothing.
  const ListenerId id = nextId_++;
  listeners_.emplace_back(id, std::move(listener));
  return id;
}

void Button::removeListener(ListenerId id) {
  std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

void Button::removeAllListeners() {
  listeners_.clear();
}

bool Button::canClick(std::string& why) const {
  // The first failing check gives the reason; `why` is left alone when the click is allowed.
  if (isDestroying()) {
    why = "it is being destroyed";
    return false;
  }
  if (!gameObject().activeInHierarchy()) {
    why = "its object is inactive";
    return false;
  }
  if (!enabled()) {
    why = "the button is disabled";
    return false;
  }
  if (!interactable) {
    why = "it is not interactable";
    return false;
  }
  return true;
}

void Button::invokeClick() {
  Ref<Button> self(this);
  invokeAll(onClickCalls, gameObject().path());
  // Listeners may add or remove listeners, or destroy this button: walk a
  // snapshot and stop once the button is gone.
  const auto snapshot = listeners_;
  for (const auto& [id, fn] : snapshot) {
    Button* b = self.get();
    if (!b || b->isDestroying()) break;
    // A listener removed by an earlier one in this click is skipped, and one added during it waits
    // for the next click.
    const bool stillThere = std::any_of(b->listeners_.begin(), b->listeners_.end(),
                                        [id = id](const auto& l) { return l.first == id; });
    if (stillThere && fn) fn();
  }
}

Color Button::currentTint() const {
  if (!interactable) return disabledColor;
  return pressed_ ? pressedColor : normalColor;
}

void Button::reflect(ClassBuilder<Button>& c) {
  c.field("interactable", &Button::interactable)
      .field("normalColor", &Button::normalColor)
      .field("pressedColor", &Button::pressedColor)
      .field("disabledColor", &Button::disabledColor)
      .field("onClick", &Button::onClickCalls)
      .field("holdsButton", &Button::holdsButton);
}

}  // namespace gf
