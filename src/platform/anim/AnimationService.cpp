#include "platform/anim/AnimationService.h"

#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/core/World.h"

namespace gf {

namespace {
// Steps a snapshot so that handlers creating or destroying animators during
// the walk cannot disturb it; dead entries are dropped afterwards.
template <class T>
void stepAll(std::vector<Ref<T>>& list, float dt) {
  const std::vector<Ref<T>> snapshot = list;
  for (const auto& r : snapshot)
    if (T* a = r.get())
      if (a->isActiveAndEnabled()) a->advance(dt);
  std::erase_if(list, [](const Ref<T>& r) { return !r; });
}
}  // namespace

AnimationService::AnimationService(World& world) : Service(world) {
  // Components made before the service existed.
  for (Component* c : world.liveComponents(Animator::staticType()))
    animators_.emplace_back(static_cast<Animator*>(c));
  for (Component* c : world.liveComponents(Animation::staticType()))
    players_.emplace_back(static_cast<Animation*>(c));
}

void AnimationService::onComponentAdded(Component& c) {
  if (c.type().isA(Animator::staticType()))
    animators_.emplace_back(static_cast<Animator*>(&c));
  else if (c.type().isA(Animation::staticType()))
    players_.emplace_back(static_cast<Animation*>(&c));
}

void AnimationService::afterUpdate() {
  const float dt = world().time().deltaTime;
  stepAll(animators_, dt);
  stepAll(players_, dt);
}

std::vector<Animator*> AnimationService::animators() const {
  std::vector<Animator*> out;
  for (const auto& r : animators_)
    if (Animator* a = r.get()) out.push_back(a);
  return out;
}

}  // namespace gf
