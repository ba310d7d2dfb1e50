#pragma once

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/ui/PersistentCall.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace gf {

// A clickable element. A click runs the scene's persistent calls first, then
// the listeners added in code, in the order they were added. Listeners belong
// to the button: they go when it goes, so nothing they capture outlives it
// through the button. A listener that must not outlive its own owner either
// should capture a Ref and check it.
class Button : public Component {
  GF_COMPONENT(Button, Component)
 public:
  using ListenerId = std::uint64_t;

  Button() { receivesUpdates_ = false; }

  bool interactable = true;
  Color normalColor{1, 1, 1, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  std::vector<PersistentCall> onClickCalls;
  // When set, the button is a hold control (a fire trigger, a jump key on a
  // touch screen): a pointer on it holds this virtual button until it lifts,
  // and it never clicks.
  std::string holdsButton;

  ListenerId addListener(std::function<void()> listener);
  void removeListener(ListenerId id);
  void removeAllListeners();
  size_t listenerCount() const { return listeners_.size(); }

  // Whether a click would be taken now; the reason when not.
  bool canClick(std::string& why) const;
  // Runs the click (calls and listeners) without any checks; UiService::click
  // is the checked path taps and scenario scripts use.
  void invokeClick();

  // Held down by a pointer now (drawn with pressedColor).
  bool isPressed() const { return pressed_; }
  void setPressed(bool p) { pressed_ = p; }
  // The tint the renderer multiplies the button's graphic by.
  Color currentTint() const;

  static void reflect(ClassBuilder<Button>& c);

 private:
  std::vector<std::pair<ListenerId, std::function<void()>>> listeners_;
  ListenerId nextId_ = 1;
  bool pressed_ = false;
};

}  // namespace gf
