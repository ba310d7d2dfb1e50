#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/core/Service.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace gf {

class World;

namespace detail {
// A small number for each service type, handed out on its first use: a
// service lookup (components make them every frame) is then an index
// instead of a hash of the type's name.
std::size_t newServiceSlot();
template <class S>
std::size_t serviceSlot() {
  static const std::size_t slot = newServiceSlot();
  return slot;
}
}  // namespace detail

using SceneBuilder = std::function<void(World&)>;

// Progress of an asynchronous scene load. Progress rises to 0.9 while the
// scene "loads", then the switch happens on a later frame (once activation
// is allowed) and progress becomes 1.
struct AsyncLoad {
  float progress = 0;
  bool isDone = false;
  bool allowSceneActivation = true;
};

// Owns every object, component, routine and service, and runs the frame.
//
// One frame, World::step(dt):
//   1. services: beforeFrame (input)
//   2. physics steps: while the accumulator holds a fixed step: pending
//      starts, components' fixedUpdate, services' fixedStep (simulation,
//      then trigger and contact callbacks)
//   3. pending starts, then components' update
//   4. routines resume (game-time, real-time, next-frame and condition waits)
//   5. services: afterUpdate (navigation, animation)
//   6. components' lateUpdate, services: afterLateUpdate (audio)
//   7. delayed and requested destruction, then a requested scene load
//   8. services: draw
class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world the game runs in (the newest one created).
  static World& current();
  static bool hasCurrent();

  // ---- time and the frame
  Time& time() { return time_; }
  const Time& time() const { return time_; }
  void step(float unscaledDt);
  bool quitRequested() const { return quit_; }
  // True while step() runs a frame (up to its drawing).
  bool inFrame() const { return inFrame_; }
  void requestQuit() { quit_ = true; }

  // ---- services
  template <class S, class... Args>
  S& addService(Args&&... args) {
    auto s = std::make_unique<S>(*this, std::forward<Args>(args)...);
    S& ref = *s;
    services_.push_back(std::move(s));
    const std::size_t slot = detail::serviceSlot<S>();
    if (serviceBySlot_.size() <= slot) serviceBySlot_.resize(slot + 1, nullptr);
    serviceBySlot_[slot] = &ref;
    return ref;
  }
  template <class S>
  S* service() const {
    const std::size_t slot = detail::serviceSlot<S>();
    return slot < serviceBySlot_.size() ? static_cast<S*>(serviceBySlot_[slot]) : nullptr;
  }

  // ---- objects
  GameObject& createObject(const std::string& name, GameObject* parent = nullptr);
  // An inert object tree (no lifecycle calls) that instantiate copies. It
  // belongs to the scene being built and dies with it.
  GameObject& createTemplate(const std::string& name, GameObject* parent = nullptr);
  // Deep copy of `original` and its children with every reflected field;
  // references inside the copied tree point into the copy. Named "<name>(Clone)".
  GameObject* instantiate(const GameObject& original, const glm::vec3& position, const glm::quat& rotation,
                          GameObject* parent = nullptr);
  GameObject* instantiate(const GameObject& original);
  void destroy(GameObject* object, float delay = 0);
  void destroy(Component* component, float delay = 0);
  void dontDestroyOnLoad(GameObject& object);

  // Active objects by name or path ("UI/InGameUI/Helth").
  GameObject* find(const std::string& path) const;
  // Inactive objects too.
  GameObject* findAny(const std::string& path) const;
  Component* findObjectOfType(const TypeInfo& type, bool includeInactive = false) const;
  std::vector<Component*> findObjectsOfType(const TypeInfo& type, bool includeInactive = false) const;
  template <class T>
  T* findObjectOfType(bool includeInactive = false) const {
    return static_cast<T*>(findObjectOfType(T::staticType(), includeInactive));
  }
  template <class T>
  std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (Component* c : findObjectsOfType(T::staticType(), includeInactive))
      out.push_back(static_cast<T*>(c));
    return out;
  }
  // Live (created, not destroyed) components of a type in scenes, in creation order.
  std::vector<Component*> liveComponents(const TypeInfo& type) const;
  std::vector<GameObject*> rootObjects() const;
  const std::vector<GameObject*>& allObjects() const { return objects_; }

  // ---- moves: Transforms whose local values (or parent) changed, each
  // once, for the one service that mirrors poses (the physics). Off until
  // that service asks; taking the log empties it.
  struct Move {
    Transform* transform;
    uint8_t kinds;  // Transform::MoveKind bits
  };
  void keepMoveLog(bool on);
  void takeMoves(std::vector<Move>& out);

  // ---- routines
  RoutineHandle startRoutine(Component& host, Routine routine);
  void stopRoutine(RoutineHandle h);
  void stopRoutinesOf(const Component& host);
  size_t routineCount() const;

  // ---- scenes
  void registerScene(const std::string& name, int buildIndex, SceneBuilder builder);
  bool hasScene(const std::string& name) const;
  std::string sceneNameAt(int buildIndex) const;
  // Replaces the loaded scene at the end of the current frame. Unknown names
  // are logged and ignored.
  bool loadScene(const std::string& name);
  bool loadScene(int buildIndex);
  std::shared_ptr<AsyncLoad> loadSceneAsync(const std::string& name);
  std::shared_ptr<AsyncLoad> loadSceneAsync(int buildIndex);
  // Loads now (outside a frame); for start-up and tests.
  bool loadSceneNow(const std::string& name);
  const std::string& activeSceneName() const { return activeScene_; }
  int activeSceneIndex() const;
  bool isBuildingScene() const { return batchDepth_ > 0; }
  int sceneLoadCount() const { return sceneLoads_; }

  // Defers awake/onEnable of everything created until the outermost end, so
  // a whole tree exists before any of it wakes.
  void beginBatch() { ++batchDepth_; }
  void endBatch();

 private:
  friend class GameObject;
  friend class Component;
  friend class Transform;
  struct RoutineEntry;
  struct SceneEntry {
    std::string name;
    int index;
    SceneBuilder builder;
  };
  struct PendingLoad {
    std::string name;
    std::shared_ptr<AsyncLoad> async;
    int framesLeft = 0;
  };
  struct DelayedDestroy {
    Handle target;
    double at;
  };

  GameObject& newObject(const std::string& name, GameObject* parent, bool asTemplate);
  void attachComponent(GameObject& g, Component* c);
  void activate(Component& c);
  void onActiveChanged(GameObject& g);
  void refreshActive(GameObject& g, bool parentActive);
  void runPendingStarts();
  void runRoutines();
  void resume(size_t index);
  void processDestruction();
  void destroyNow(GameObject& g);
  void destroyComponentNow(Component& c);
  void eraseObject(GameObject& g);
  void unloadScene();
  void performLoad(const std::string& name);
  void logMove(Transform& t, uint8_t kinds) {
    if (!moveLogOn_) return;
    if (t.moveSlot_ < 0) {
      t.moveSlot_ = static_cast<int32_t>(moves_.size());
      moves_.push_back(&t);
    }
    t.moveKinds_ |= kinds;
  }
  void forgetMove(Transform& t);
  GameObject* findIn(const std::string& path, bool includeInactive) const;
  const SceneEntry* sceneByName(const std::string& n) const;

  Time time_;
  double fixedAccumulator_ = 0;
  bool quit_ = false;

  std::vector<std::unique_ptr<Service>> services_;
  std::vector<Service*> serviceBySlot_;  // by detail::serviceSlot<S>()

  std::vector<GameObject*> objects_;  // owned; freed by eraseObject
  // The components to call each frame, one list per hook (fixedUpdate,
  // update, lateUpdate) in the order they were added; they may hold nulls
  // until compacted at the frame's end.
  std::vector<Component*> hookLists_[3];
  bool hookHoles_ = false;
  bool objectHoles_ = false;
  void dropFromHookLists(Component& c);
  template <int Hook>
  void runHook();
  std::vector<Ref<Component>> pendingStart_;
  std::vector<Component*> batchActivations_;
  int batchDepth_ = 0;

  std::vector<RoutineEntry> routines_;
  uint64_t nextRoutineId_ = 1;
  uint64_t runningRoutine_ = 0;

  bool moveLogOn_ = false;
  std::vector<Transform*> moves_;  // null where a logged Transform died

  std::vector<Handle> destroyQueue_;
  std::vector<DelayedDestroy> delayedDestroy_;

  std::vector<SceneEntry> scenes_;
  std::string activeScene_;
  int activeSceneId_ = 0;
  int nextSceneId_ = 2;  // 1 is the scene of objects kept across loads
  int sceneLoads_ = 0;
  std::unique_ptr<PendingLoad> pendingLoad_;
  bool inFrame_ = false;
};

// Shorthands for game code.
inline World& world() {
  return World::current();
}
inline const Time& gameTime() {
  return World::current().time();
}

}  // namespace gf
