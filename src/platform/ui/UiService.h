#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Service.h"
#include "platform/ui/UiRect.h"

#include <glm/vec2.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace gf {

class Button;
class Canvas;
class Component;
class GameObject;
class Graphic;
class InputService;
class RectTransform;
class Slider;

// An element's place on the screen: screen = origin + scale * local, where
// local is the element's own coordinates (pivot at 0).
struct UiFrame {
  glm::vec2 origin{0};
  glm::vec2 scale{1};
  glm::vec2 apply(glm::vec2 local) const { return origin + scale * local; }
};

// Lays out canvases, answers which element a pointer is on, turns pointer
// presses into button clicks, and runs the panel scale tweens.
//
// Hit testing goes topmost first: canvases by sort order (higher on top),
// inside a canvas by hierarchy order (a later sibling is over an earlier one,
// children over their parent). The first element under the point that
// catches pointers (an active graphic with raycastTarget, or a button) takes
// it; if that element belongs to a button that is interactable, the button is
// the target, otherwise the pointer is swallowed there. Inactive objects and
// elements scaled to nothing are never hit.
//
// Pointers come from the InputService's events of the frame (read in
// beforeFrame, so add the input service first); a button clicks when a
// pointer goes down and comes up on it.
//
// Scale tweens: tweenScale animates the x and y of an object's local scale
// from their current values to the target over `seconds`, linearly, on the
// game clock (scaled time) unless `unscaledTime`; z is left alone. A new
// tween of the same object replaces the old one. A tween started during a
// frame first advances in the next frame, and its last step lands exactly
// on the target. Tweens advance after the components' updates.
class UiService : public Service {
 public:
  explicit UiService(World& world);
  ~UiService() override;

  void setScreenSize(glm::vec2 size) { screenSize_ = size; }
  glm::vec2 screenSize() const { return screenSize_; }

  // ---- layout
  // Canvas units to pixels for this canvas (its CanvasScaler, or 1).
  float scaleFactor(const Canvas& canvas) const;
  // The element's rectangle on the screen (pixels, y up), scale included.
  // Objects without a RectTransform take their parent's rectangle.
  UiRect screenRect(const GameObject& object) const;
  UiFrame frameOf(const GameObject& object) const;
  // Its rectangle in its own coordinates (pivot at 0).
  UiRect localRect(const GameObject& object) const;

  // ---- hit testing
  // Every live, active element that catches pointers, bottom first (the draw order).
  std::vector<GameObject*> pointerTargets() const;
  // The topmost element catching a pointer at `screenPoint`, or null.
  GameObject* hitTest(glm::vec2 screenPoint) const;
  // The interactable button a tap at the point would press, or null.
  Button* buttonAt(glm::vec2 screenPoint) const;

  // Clicks the button the way a tap does; false with the reason when the
  // button could not take a tap (inactive, disabled, not interactable).
  bool click(Button& button, std::string& why);
  // The same for an object holding a button.
  bool click(GameObject& object, std::string& why);

  // ---- tweens
  void tweenScale(GameObject& object, glm::vec2 target, float seconds, bool unscaledTime = false);
  bool isTweening(const GameObject& object) const;
  void stopTween(const GameObject& object);

  void beforeFrame() override;
  void afterUpdate() override;
  void onSceneUnloading() override;

 private:
  struct Tween {
    ObjRef object;
    glm::vec2 from{0};
    glm::vec2 to{0};
    float seconds = 0;
    float elapsed = 0;
    bool unscaled = false;
    int64_t startFrame = 0;
  };
  struct Press {
    Ref<Button> button;
    Ref<Slider> slider;
    std::string held;  // the virtual button a hold control holds for this pointer
  };

  bool catchesPointers(const GameObject& g) const;
  void collectTargets(const GameObject& g, std::vector<GameObject*>& out) const;
  void handlePointers(InputService& input);
  void dragSlider(Slider& slider, glm::vec2 point);

  glm::vec2 screenSize_{1280, 720};
  std::vector<Tween> tweens_;
  std::map<int, Press> presses_;
  std::shared_ptr<const std::function<bool(glm::vec2)>> claim_;
};

}  // namespace gf
