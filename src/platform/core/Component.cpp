/*
 * Holds the behaviour components share: the reflected "enabled" field, errors logged once per
 * text, and access to the object and world they sit in. Routines are handed to the world with the
 * component as their owner, which is what stopAllRoutines refers to, and invoke is a routine that
 * waits and then calls.
 */
#include "platform/core/Component.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace gf {

namespace detail {
const TypeInfo& componentTypeInfo() {
  static const TypeInfo info = [] {
    TypeInfo t;
    t.name = "Component";
    t.fields.push_back(FieldInfo{"enabled",
                                 nullptr,
                                 {},
                                 [](void* o) { return Value{static_cast<Component*>(o)->enabled()}; },
                                 [](void* o, const Value& v) {
                                   // A value that does not convert to bool changes nothing and
                                   // reports false. Others go through setEnabled, so the world
                                   // hears of the change.
                                   auto b = asBool(v);
                                   if (b) static_cast<Component*>(o)->setEnabled(*b);
                                   return b.has_value();
                                 }});
    return t;
  }();
  return info;
}
}  // namespace detail

Component::~Component() = default;

void Component::reportOnce(const std::string& text) {
  // Allocated on the first report, so a component without errors carries just a null pointer.
  if (!reported_) reported_ = std::make_unique<std::set<std::string>>();
  if (reported_->insert(text).second) Log::errorf("{} on '{}': {}", type().name, gameObject().path(), text);
}

const TypeInfo& Component::staticType() {
  return detail::componentTypeInfo();
}
const TypeInfo& Component::type() const {
  return staticType();
}

Transform& Component::transform() const {
  return gameObject_->transform();
}
World& Component::world() const {
  return gameObject_->world();
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroying_ && gameObject_->activeInHierarchy() && !gameObject_->isTemplate();
}

void Component::setEnabled(bool on) {
  if (on == enabled_) return;
  enabled_ = on;
  // Without an object, or on a template, the flag is stored and no world is told.
  if (gameObject_ && !gameObject_->isTemplate()) gameObject_->world().onActiveChanged(*gameObject_);
}

RoutineHandle Component::startRoutine(Routine routine) {
  return world().startRoutine(*this, std::move(routine));
}

void Component::stopRoutine(RoutineHandle& handle) {
  world().stopRoutine(handle);
  handle = {};
}

void Component::stopAllRoutines() {
  world().stopRoutinesOf(*this);
}

namespace {
// Parameters are taken by value so the coroutine owns the callable throughout the wait.
Routine delayedCall(std::function<void()> fn, float delay) {
  co_await WaitSeconds{delay};
  fn();
}
}  // namespace

RoutineHandle Component::invoke(std::function<void()> fn, float delaySeconds) {
  return startRoutine(delayedCall(std::move(fn), delaySeconds));
}

}  // namespace gf
