/*
 * Lays out interface elements, finds the one under a point, turns pointer events into clicks,
 * holds and slider drags, and animates scale. Layout is worked out afresh for each query by
 * walking up the parents; hit tests and drags build on it. beforeFrame handles pointers and
 * afterUpdate advances tweens. A press is remembered by pointer id from Down to Up, and its button
 * or slider is looked up again at each use, as it may be gone by then.
 */
#include "platform/ui/UiService.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/input/InputService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"

#include <glm/common.hpp>

#include <algorithm>

namespace gf {
namespace {

// The frame takes the element's own coordinates to the screen. For an element with a RectTransform
// their origin is the pivot.
struct Layout {
  UiFrame frame;
  UiRect rect;  // in the element's own coordinates
};

// Goes on to the top instead of stopping at the first canvas, so for nested canvases the outermost
// wins.
const Canvas* rootCanvasOf(const GameObject& g) {
  const Canvas* found = nullptr;
  for (const GameObject* o = &g; o; o = o->parent())
    if (auto* c = o->getComponent<Canvas>()) found = c;
  return found;
}

}  // namespace

// The claim answers whether an element lies under a point. It captures this, so it must not be
// called once the service is gone.
UiService::UiService(World& world)
    : Service(world), claim_(std::make_shared<const std::function<bool(glm::vec2)>>([this](glm::vec2 p) {
        return hitTest(p) != nullptr;
      })) {
  if (auto* input = world.service<InputService>()) input->setPointerClaim(claim_);
}

UiService::~UiService() = default;

// ---------------------------------------------------------------- layout

float UiService::scaleFactor(const Canvas& canvas) const {
  const auto* scaler = canvas.getComponent<CanvasScaler>();
  return scaler ? scaler->factorFor(screenSize_) : 1.f;
}

namespace {
Layout layoutOf(const UiService& ui, const GameObject& g) {
  const Canvas* canvas = g.getComponent<Canvas>();
  const bool isRoot = canvas && rootCanvasOf(g) == canvas;
  if (isRoot || !g.parent()) {
    // A root canvas covers the screen in canvas units; anything outside a
    // canvas is laid out against the bare screen.
    const float factor = isRoot ? ui.scaleFactor(*canvas) : 1.f;
    // With a 1920x1080 screen and factor 2 the canvas is 960x540 units, and its frame scales by 2.
    return {UiFrame{glm::vec2(0), glm::vec2(factor)}, UiRect{glm::vec2(0), ui.screenSize() / factor}};
  }
  const Layout parent = layoutOf(ui, *g.parent());
  const auto* rt = g.getComponent<RectTransform>();
  // Without a RectTransform the object adds nothing: its children are laid out in the parent's
  // rectangle, and its own scale is ignored.
  if (!rt) return parent;
  const UiRect inParent = rt->rectInParent(parent.rect);
  const glm::vec2 size = inParent.size();
  const glm::vec2 pivotAt = inParent.min + size * rt->pivot;
  const glm::vec3& s = g.transform().localScale;
  Layout out;
  out.frame.origin = parent.frame.apply(pivotAt);
  out.frame.scale = parent.frame.scale * glm::vec2(s.x, s.y);
  // Measured from the pivot, so that scaling leaves the pivot in place: size 100 with pivot 0.25
  // gives -25..75.
  out.rect = {-size * rt->pivot, size * (glm::vec2(1) - rt->pivot)};
  return out;
}
}  // namespace

UiFrame UiService::frameOf(const GameObject& object) const {
  return layoutOf(*this, object).frame;
}

UiRect UiService::localRect(const GameObject& object) const {
  return layoutOf(*this, object).rect;
}

UiRect UiService::screenRect(const GameObject& object) const {
  const Layout l = layoutOf(*this, object);
  const glm::vec2 a = l.frame.apply(l.rect.min), b = l.frame.apply(l.rect.max);
  // A negative scale swaps the corners, so low and high are sorted out again on each axis.
  return {glm::min(a, b), glm::max(a, b)};
}

// ---------------------------------------------------------------- hit testing

bool UiService::catchesPointers(const GameObject& g) const {
  if (!g.activeInHierarchy() || g.isDestroying()) return false;
  bool catches = false;
  for (const auto& c : g.components()) {
    if (c->isDestroying() || !c->enabled()) continue;
    if (c->type().isA(Graphic::staticType()) && static_cast<const Graphic&>(*c).raycastTarget) catches = true;
    // A button catches taps even without a graphic of its own.
    if (c->type().isA(Button::staticType())) catches = true;
  }
  // An element scaled to zero, such as a panel tweened shut, catches nothing.
  return catches && !screenRect(g).empty();
}

void UiService::collectTargets(const GameObject& g, std::vector<GameObject*>& out) const {
  if (!g.activeInHierarchy()) return;
  // Parents go in before their children and earlier siblings before later ones, so the list runs
  // from bottom to top; hitTest reads it backwards.
  if (catchesPointers(g)) out.push_back(const_cast<GameObject*>(&g));
  for (const GameObject* child : g.children()) collectTargets(*child, out);
}

std::vector<GameObject*> UiService::pointerTargets() const {
  std::vector<const Canvas*> roots;
  for (Component* c : world().liveComponents(Canvas::staticType())) {
    const auto* canvas = static_cast<const Canvas*>(c);
    // A nested canvas is reached through its parents in collectTargets; taking it as a root too
    // would list its elements twice.
    if (canvas->isActiveAndEnabled() && rootCanvasOf(canvas->gameObject()) == canvas) roots.push_back(canvas);
  }
  // Same sort order: the canvas made later is on top.
  std::stable_sort(roots.begin(), roots.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
  std::vector<GameObject*> out;
  for (const Canvas* canvas : roots) collectTargets(canvas->gameObject(), out);
  return out;
}

GameObject* UiService::hitTest(glm::vec2 screenPoint) const {
  const std::vector<GameObject*> targets = pointerTargets();
  for (auto it = targets.rbegin(); it != targets.rend(); ++it)
    if (screenRect(**it).contains(screenPoint)) return *it;
  return nullptr;
}

Button* UiService::buttonAt(glm::vec2 screenPoint) const {
  GameObject* hit = hitTest(screenPoint);
  if (!hit) return nullptr;
  // The topmost element decides. A picture inside a button leads up to that button, while a panel
  // lying over the button blocks it.
  Button* b = hit->getComponentInParent<Button>();
  std::string why;
  return b && b->canClick(why) ? b : nullptr;
}

bool UiService::click(Button& button, std::string& why) {
  if (!button.canClick(why)) return false;
  // A tap on a hold control is one press of its virtual button.
  if (!button.holdsButton.empty()) {
    if (auto* input = world().service<InputService>()) input->press(button.holdsButton);
    return true;
  }
  button.invokeClick();
  return true;
}

bool UiService::click(GameObject& object, std::string& why) {
  Button* b = object.getComponent<Button>();
  if (!b) {
    why = "it has no Button";
    return false;
  }
  return click(*b, why);
}

// ---------------------------------------------------------------- pointers

void UiService::dragSlider(Slider& slider, glm::vec2 point) {
  if (!slider.interactable) return;
  const UiRect r = screenRect(slider.gameObject());
  // Guards the division below.
  if (r.size().x <= 0) return;
  // With the slider from 100 to 300 on screen, a pointer at 150 gives 0.25. Past either end the
  // fraction leaves 0..1 and the setter clamps it.
  slider.setNormalizedValue((point.x - r.min.x) / r.size().x);
}

namespace {
// Down and Up must build the same text for a pointer, since the hold is taken and given back under
// it.
std::string pointerHolder(int id) {
  return "pointer " + std::to_string(id);
}
}  // namespace

void UiService::handlePointers(InputService& input) {
  for (const PointerEvent& e : input.pointerEvents()) {
    if (!e.claimedByUi) continue;
    switch (e.kind) {
      case PointerEvent::Kind::Down: {
        Press p;
        if (GameObject* hit = hitTest(e.position)) {
          if (Button* b = buttonAt(e.position)) {
            p.button = b;
            b->setPressed(true);
            if (!b->holdsButton.empty()) {
              p.held = b->holdsButton;
              input.holdFor(p.held, pointerHolder(e.id), true);
            }
          } else if (Slider* s = hit->getComponentInParent<Slider>()) {
            p.slider = s;
            dragSlider(*s, e.position);
          }
        }
        // Stored even when neither button nor slider was hit; Move and Up then find nothing to act
        // on. A second Down with the same id replaces the first.
        presses_[e.id] = p;
        break;
      }
      case PointerEvent::Kind::Move:
        if (auto it = presses_.find(e.id); it != presses_.end())
          if (Slider* s = it->second.slider.get()) dragSlider(*s, e.position);
        break;
      case PointerEvent::Kind::Up: {
        auto it = presses_.find(e.id);
        if (it == presses_.end()) break;
        // Copied because erase invalidates the iterator.
        const Press p = it->second;
        presses_.erase(it);
        // The name was saved at Down, so the hold is released wherever the pointer lifts, even if
        // the button has since been destroyed. No click follows: the hold was the press.
        if (!p.held.empty()) {
          input.holdFor(p.held, pointerHolder(e.id), false);
          if (Button* b = p.button.get()) b->setPressed(false);
          break;
        }
        if (Button* b = p.button.get()) {
          b->setPressed(false);
          // A press that slides off its button and is let go elsewhere is no click.
          std::string why;
          if (buttonAt(e.position) == b) click(*b, why);
        }
        break;
      }
    }
  }
}

void UiService::beforeFrame() {
  auto* input = world().service<InputService>();
  if (!input) return;
  // Set again each frame, which also covers an input service that was not there at construction.
  input->setPointerClaim(claim_);
  handlePointers(*input);
}

// ---------------------------------------------------------------- tweens

void UiService::tweenScale(GameObject& object, glm::vec2 target, float seconds, bool unscaledTime) {
  // One tween per object: the new one takes over from the scale reached so far.
  stopTween(object);
  glm::vec3& s = object.transform().localScale;
  // Written as a negation so that NaN, too, sets the target at once.
  if (!(seconds > 0)) {
    s.x = target.x;
    s.y = target.y;
    return;
  }
  Tween t;
  t.object = &object;
  t.from = {s.x, s.y};
  t.to = target;
  t.seconds = seconds;
  t.unscaled = unscaledTime;
  t.startFrame = world().time().frameCount;
  tweens_.push_back(t);
}

bool UiService::isTweening(const GameObject& object) const {
  return std::any_of(tweens_.begin(), tweens_.end(),
                     [&](const Tween& t) { return t.object.get() == &object; });
}

void UiService::stopTween(const GameObject& object) {
  std::erase_if(tweens_, [&](const Tween& t) { return t.object.get() == &object; });
}

void UiService::afterUpdate() {
  const Time& time = world().time();
  std::erase_if(tweens_, [&](Tween& t) {
    GameObject* g = t.object.get();
    if (!g || g->isDestroying()) return true;
    // The frame that started the tween is not counted, so the first step comes in the next one.
    if (time.frameCount == t.startFrame) return false;
    t.elapsed += t.unscaled ? time.unscaledDeltaTime : time.deltaTime;
    // Frame times summed in floats fall a hair short of the duration; a
    // millionth of it is close enough to call it done, and it ends exact.
    const bool done = t.elapsed >= t.seconds * (1 - 1e-6);
    // Linear: from 0 to 1 over 0.5 seconds, 0.125 elapsed gives 0.25.
    const glm::vec2 xy = done ? t.to : t.from + (t.to - t.from) * (t.elapsed / t.seconds);
    glm::vec3& s = g->transform().localScale;
    s.x = xy.x;
    s.y = xy.y;
    return done;
  });
}

void UiService::onSceneUnloading() {
  // An Up that arrives after the unloading finds no entry, so a press begun in the old scene
  // clicks nothing.
  presses_.clear();
}

}  // namespace gf
