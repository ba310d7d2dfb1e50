#pragma once

#include "platform/core/Reflect.h"
#include "platform/core/Routine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace gf {

class Collider;    // defined by the physics service
struct Collision;  // likewise
class GameObject;
class Transform;
class World;

// A behaviour attached to a scene object. The world calls the hooks below:
//   awake        once, when the component exists on an active object (at once,
//                or at the object's first activation)
//   onEnable / onDisable   when it becomes active-and-enabled or stops being so
//   start        once, before its first fixedUpdate or update
//   fixedUpdate  every physics step; update and lateUpdate every frame
//   onDestroy    when it is destroyed (only if awake ran)
// Collision and trigger hooks come from the physics service.
class Component : public Object {
 public:
  ~Component() override;

  static const TypeInfo& staticType();
  virtual const TypeInfo& type() const;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  World& world() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  bool isActiveAndEnabled() const;
  // True from the moment destruction is requested.
  bool isDestroying() const { return destroying_; }
  bool hasStarted() const { return started_; }

  virtual void awake() {}
  virtual void onEnable() {}
  virtual void onDisable() {}
  virtual void start() {}
  // A class that leaves one of these three as it is is found out by its
  // first call, and the world stops calling it there. So an override never
  // calls these base versions (Super::update()): that would mark its hook
  // as empty and end its calls.
  virtual void update() { emptyHooks_ |= kUpdateHook; }
  virtual void fixedUpdate() { emptyHooks_ |= kFixedUpdateHook; }
  virtual void lateUpdate() { emptyHooks_ |= kLateUpdateHook; }
  virtual void onDestroy() {}
  virtual void onTriggerEnter(Collider& other) {}
  virtual void onTriggerExit(Collider& other) {}
  virtual void onCollisionEnter(const Collision& collision) {}
  virtual void onParticleCollision(GameObject& other) {}

  // Runs the routine at once up to its first wait; it then resumes each frame
  // after the updates. It ends when it returns, when stopped, or when this
  // component is destroyed or its object deactivated.
  RoutineHandle startRoutine(Routine routine);
  void stopRoutine(RoutineHandle& handle);
  void stopAllRoutines();
  // A delayed call in game time, owned by this component.
  RoutineHandle invoke(std::function<void()> fn, float delaySeconds);

  // Lookups on this component's object.
  template <class T>
  T* getComponent() const;
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* getComponentInParent() const;

 protected:
  Component() = default;
  // Logs an error naming this component's type and object, once for each
  // distinct text: a fault of the content that would otherwise repeat every
  // frame.
  void reportOnce(const std::string& text);
  // Engine components that never need per-frame calls say so, which keeps
  // them out of the update lists.
  bool receivesUpdates_ = true;

 private:
  friend class World;
  friend class GameObject;
  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // onEnable ran without a matching onDisable
  bool destroying_ = false;
  bool startQueued_ = false;
  // The per-frame hooks, as bits and as indices into the world's lists.
  static constexpr uint8_t kFixedUpdateHook = 1, kUpdateHook = 2, kLateUpdateHook = 4;
  uint8_t emptyHooks_ = 0;  // hooks seen to be the empty ones above
  int32_t hookSlots_[3] = {-1, -1, -1};
  std::unique_ptr<std::set<std::string>> reported_;  // made on the first report
};

}  // namespace gf
