/*
 * Runs a game world frame by frame. step advances the clock, runs fixed steps, updates, routines
 * and late updates, and then deletes what was marked for destruction, compacts its lists and
 * carries out a requested scene load. New components pass through attachComponent to activate,
 * which wakes and enables them and queues their start; a batch holds this back until a whole scene
 * or clone exists. Callbacks may create or destroy things in the middle of a walk, so the code
 * walks by index, leaves null holes, and holds Refs or Handles that it checks before use.
 */
#include "platform/core/World.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <atomic>
#include <exception>

namespace gf {

// Each call gets a number of its own, from 0 upwards, and the atomic counter keeps that true
// across threads.
std::size_t detail::newServiceSlot() {
  static std::atomic<std::size_t> next{0};
  return next++;
}

namespace {
World* g_current = nullptr;
// Marks objects that survive unloadScene. The ids performLoad hands out must stay different from
// it.
constexpr int kKeptSceneId = 1;
constexpr int kMaxFixedStepsPerFrame = 16;
}  // namespace

struct World::RoutineEntry {
  std::coroutine_handle<Routine::promise_type> handle;
  Ref<Component> host;
  uint64_t id = 0;
  // A dead entry stays in the list until runRoutines erases it, so indexes held by resume and by
  // the walk remain right.
  bool dead = false;
};

// ---- routine awaitables: they read the clock of the world that resumes them
std::suspend_always Routine::promise_type::await_transform(WaitSeconds w) {
  const Time& t = World::current().time();
  wait = WaitKind::GameTime;
  // The clock already stands at this frame's time: a wait of 0.5 begun at time 2.0 ends in the
  // first later frame that reaches 2.5. Even a wait of 0 lasts until the next frame, through the
  // stamp below.
  until = t.time + w.seconds;
  frame = t.frameCount;
  return {};
}
std::suspend_always Routine::promise_type::await_transform(WaitRealSeconds w) {
  const Time& t = World::current().time();
  wait = WaitKind::RealTime;
  until = t.realtimeSinceStartup + w.seconds;
  frame = t.frameCount;
  return {};
}
std::suspend_always Routine::promise_type::await_transform(NextFrame) {
  wait = WaitKind::NextFrame;
  frame = World::current().time().frameCount;
  return {};
}
std::suspend_always Routine::promise_type::await_transform(WaitUntil w) {
  wait = WaitKind::Condition;
  condition = std::move(w.condition);
  frame = World::current().time().frameCount;
  return {};
}

World::World() {
  // The latest world made becomes the current one.
  g_current = this;
}

World::~World() {
  // Tear down like a final unload: callbacks first, then memory.
  for (auto& e : routines_)
    if (e.handle) e.handle.destroy();
  routines_.clear();
  // Roots are gathered before any is destroyed, because destroyNow changes objects_ and its
  // callbacks may do so too.
  std::vector<GameObject*> roots;
  for (GameObject* g : objects_)
    if (g && !g->parent_) roots.push_back(g);
  for (GameObject* g : roots) destroyNow(*g);
  // Services outlast the objects, as destroyNow reports each removed component to them.
  services_.clear();
  // Another world may have become current since; its pointer must stay.
  if (g_current == this) g_current = nullptr;
}

World& World::current() {
  if (!g_current) {
    Log::error("no world exists; the engine was used before start-up");
    std::terminate();
  }
  return *g_current;
}

bool World::hasCurrent() {
  return g_current != nullptr;
}

// ---------------------------------------------------------------- objects

GameObject& World::newObject(const std::string& name, GameObject* parent, bool asTemplate) {
  auto* g = new GameObject(*this, name);
  // A child of a template is a template whatever the caller asked for, so the whole tree stays out
  // of hooks, services and callbacks.
  g->template_ = asTemplate || (parent && parent->template_);
  g->sceneId_ = parent ? parent->sceneId_ : activeSceneId_;
  // The object's own index in objects_, which lets eraseObject find the entry without a search.
  // step renews it when it compacts the list.
  g->slot_ = static_cast<int32_t>(objects_.size());
  objects_.push_back(g);
  g->parent_ = parent;
  if (parent) parent->children_.push_back(g);
  // Has to be settled before the Transform is attached, since attachComponent may go straight on
  // to activate, which reads it.
  g->activeInHierarchy_ = !g->template_ && (!parent || parent->activeInHierarchy_);
  auto* t = new Transform();
  if (!g->template_) t->moveLog_ = this;
  g->transform_ = t;
  attachComponent(*g, t);
  return *g;
}

GameObject& World::createObject(const std::string& name, GameObject* parent) {
  return newObject(name, parent, false);
}

GameObject& World::createTemplate(const std::string& name, GameObject* parent) {
  return newObject(name, parent, true);
}

void World::attachComponent(GameObject& g, Component* c) {
  c->gameObject_ = &g;
  // From here on the object owns the component. For a template nothing more happens.
  g.components_.emplace_back(c);
  if (g.template_) return;
  if (c->receivesUpdates_)
    for (int h = 0; h < 3; ++h) {
      // Remembers the place in each list so that dropFromHookLists can clear it directly. Joining
      // early does no harm inside a batch: runsNow passes over a component until it has started.
      c->hookSlots_[h] = static_cast<int32_t>(hookLists_[h].size());
      hookLists_[h].push_back(c);
    }
  if (batchDepth_ > 0) {
    batchActivations_.push_back(c);
    return;
  }
  // Services learn of the component before its awake runs, in a batch as well as here.
  for (auto& s : services_) s->onComponentAdded(*c);
  activate(*c);
}

void World::endBatch() {
  // Only the end of the outermost batch does the work; a call with no batch open does nothing.
  if (batchDepth_ == 0 || --batchDepth_ > 0) return;
  // Everything created in the batch exists now; let services see it, then
  // wake it in creation order.
  std::vector<Ref<Component>> batch;
  // Refs are taken and the pending list is emptied before any callback runs, since a callback may
  // open a batch of its own or destroy a component still waiting here.
  batch.reserve(batchActivations_.size());
  for (Component* c : batchActivations_) batch.emplace_back(c);
  batchActivations_.clear();
  for (auto& r : batch)
    if (Component* c = r.get())
      for (auto& s : services_) s->onComponentAdded(*c);
  for (auto& r : batch)
    if (Component* c = r.get()) activate(*c);
}

// Brings a component in line with its flags and may be called repeatedly: awake runs once,
// onEnable and onDisable only when the state changes. Callers use it after any change of activity.
void World::activate(Component& c) {
  if (c.destroying_ || c.gameObject_->template_) return;
  GameObject& g = *c.gameObject_;
  if (g.activeInHierarchy_ && !c.awoken_) {
    if (batchDepth_ > 0) return;  // woken when the batch ends
    c.awoken_ = true;
    c.awake();
    // awake may have destroyed, disabled or deactivated its own component, so the state is worked
    // out only after it.
    if (c.destroying_) return;
  }
  const bool should = c.enabled_ && g.activeInHierarchy_ && c.awoken_ && !c.destroying_;
  if (should && !c.enabledCalled_) {
    // Set before the callback, so that a nested activate from within onEnable does not call it a
    // second time.
    c.enabledCalled_ = true;
    c.onEnable();
    if (!c.started_ && !c.startQueued_) {
      // start waits for runPendingStarts. The flag keeps a component that is switched off and on
      // again before then from being queued twice.
      c.startQueued_ = true;
      pendingStart_.emplace_back(&c);
    }
  } else if (!should && c.enabledCalled_) {
    c.enabledCalled_ = false;
    c.onDisable();
  }
}

void World::refreshActive(GameObject& g, bool parentActive) {
  // An object whose own flag is on is still inactive under an inactive parent, and the result is
  // passed down: root off, child on gives false for both.
  g.activeInHierarchy_ = parentActive && g.activeSelf_ && !g.template_ && !g.destroying_;
  for (size_t i = 0; i < g.children_.size(); ++i) refreshActive(*g.children_[i], g.activeInHierarchy_);
}

void World::onActiveChanged(GameObject& g) {
  refreshActive(g, g.parent_ ? g.parent_->activeInHierarchy_ : true);
  // Flags of the whole subtree are settled before any callback runs.
  std::vector<Ref<Component>> comps;
  // Refs are collected first because the callbacks below may change the tree.
  std::function<void(GameObject&)> collect = [&](GameObject& o) {
    for (auto& c : o.components_) comps.emplace_back(c.get());
    for (GameObject* ch : o.children_) collect(*ch);
  };
  collect(g);
  for (auto& r : comps) {
    Component* c = r.get();
    if (!c) continue;
    activate(*c);
    // Deactivating an object ends its routines for good; activating it again does not bring them
    // back. Disabling just the component leaves them running.
    if (!c->gameObject_->activeInHierarchy_) stopRoutinesOf(*c);
  }
}

GameObject* World::instantiate(const GameObject& original) {
  return instantiate(original, original.transform().position(), original.transform().rotation());
}

GameObject* World::instantiate(const GameObject& original, const glm::vec3& position,
                               const glm::quat& rotation, GameObject* parent) {
  // The batch delays awake until the clone has its fields, its references and its pose.
  beginBatch();
  RefRemap remap;
  std::vector<std::pair<const Component*, Component*>> pairs;
  std::function<GameObject*(const GameObject&, GameObject*)> cloneTree = [&](const GameObject& src,
                                                                             GameObject* dstParent) {
    GameObject& dst = newObject(src.name, dstParent, false);
    dst.tag = src.tag;
    dst.layer = src.layer;
    dst.activeSelf_ = src.activeSelf_;
    remap.add(src.handle(), dst.handle());
    // newObject has already made the Transform, so it is paired by hand here and skipped in the
    // loop below, which would otherwise add a second one.
    pairs.emplace_back(src.transform_, dst.transform_);
    remap.add(src.transform_->handle(), dst.transform_->handle());
    for (auto& c : src.components_) {
      if (c.get() == src.transform_ || c->destroying_) continue;
      // A component whose type has no create function is left out of the clone.
      Component* copy = c->type().create ? c->type().create() : nullptr;
      if (!copy) continue;
      copy->enabled_ = c->enabled_;
      attachComponent(dst, copy);
      remap.add(c->handle(), copy->handle());
      pairs.emplace_back(c.get(), copy);
    }
    for (GameObject* ch : src.children_)
      if (!ch->destroying_) cloneTree(*ch, &dst);
    return &dst;
  };
  GameObject* root = cloneTree(original, parent);
  root->name = original.name + "(Clone)";
  // Plain names rather than structured bindings: clang 14 (the fuzz build)
  // cannot capture those in a lambda.
  for (const auto& pair : pairs) {
    const Component* src = pair.first;
    Component* dst = pair.second;
    void* s = const_cast<Component*>(src);
    src->type().forEachField([&](const FieldInfo& f) {
      if (f.type) f.type->copy(f.address(dst), f.address(s));
    });
  }
  // A second pass, because a field may refer to any part of the tree: the table by now maps each
  // copied object and component to its counterpart.
  for (const auto& pair : pairs) {
    Component* dst = pair.second;
    dst->type().forEachField([&](const FieldInfo& f) {
      if (f.type) f.type->remap(f.address(dst), remap);
    });
  }
  // Comes after the field copy, which would overwrite the pose with the original's local values.
  root->transform().setPosition(position);
  root->transform().setRotation(rotation);
  // newObject worked out the activity before activeSelf_ was copied. It must be corrected before
  // endBatch, or an inactive clone would be woken.
  refreshActive(*root, parent ? parent->activeInHierarchy_ : true);
  endBatch();
  return root;
}

void World::destroy(GameObject* object, float delay) {
  if (!object) return;
  if (delay > 0) {
    // Counted in game time, so it stands still while the time scale is 0. The object is not marked
    // yet and goes on as usual until processDestruction finds it due.
    delayedDestroy_.push_back({object->handle(), time_.time + delay});
    return;
  }
  if (object->destroying_) return;
  // Marks the whole tree at once, so lookups and hooks pass over it from now on, while the memory
  // stays until processDestruction. The check above keeps a second call from queueing it again.
  std::function<void(GameObject&)> mark = [&](GameObject& g) {
    g.destroying_ = true;
    for (auto& c : g.components_) c->destroying_ = true;
    for (GameObject* ch : g.children_) mark(*ch);
  };
  mark(*object);
  destroyQueue_.push_back(object->handle());
}

void World::destroy(Component* component, float delay) {
  if (!component) return;
  // Each object is made with a Transform and the code here uses it unchecked, so it can go only
  // together with the object.
  if (component == component->gameObject_->transform_) {
    Log::errorf("cannot destroy the Transform of '{}'; destroy the object instead",
                component->gameObject_->name);
    return;
  }
  if (delay > 0) {
    delayedDestroy_.push_back({component->handle(), time_.time + delay});
    return;
  }
  if (component->destroying_) return;
  component->destroying_ = true;
  destroyQueue_.push_back(component->handle());
}

void World::dontDestroyOnLoad(GameObject& object) {
  // unloadScene judges a tree by its root, so the mark is put on the topmost parent and everything
  // below it.
  GameObject* root = &object;
  while (root->parent_) root = root->parent_;
  std::function<void(GameObject&)> mark = [&](GameObject& g) {
    g.sceneId_ = kKeptSceneId;
    for (GameObject* ch : g.children_) mark(*ch);
  };
  mark(*root);
}

void World::processDestruction() {
  for (size_t i = 0; i < delayedDestroy_.size();) {
    if (delayedDestroy_[i].at <= time_.time + 1e-9) {
      // The target may have been deleted in the meantime; it then resolves to null, both casts
      // fail and the entry is simply dropped.
      Object* o = Object::resolve(delayedDestroy_[i].target);
      if (auto* g = dynamic_cast<GameObject*>(o))
        destroy(g);
      else if (auto* c = dynamic_cast<Component*>(o))
        destroy(c);
      // The next entry moves into place i, so i does not advance.
      delayedDestroy_.erase(delayedDestroy_.begin() + static_cast<long>(i));
    } else {
      ++i;
    }
  }
  // Callbacks run during deletion may queue more, so rounds repeat until none is left. An object
  // whose ancestor went earlier in the same round no longer resolves and is skipped.
  while (!destroyQueue_.empty()) {
    auto queue = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (Handle h : queue) {
      Object* o = Object::resolve(h);
      if (auto* g = dynamic_cast<GameObject*>(o))
        destroyNow(*g);
      else if (auto* c = dynamic_cast<Component*>(o))
        destroyComponentNow(*c);
    }
  }
}

void World::destroyNow(GameObject& root) {
  // Filled parents first, which the deletion at the end relies on when it walks the list
  // backwards.
  std::vector<GameObject*> tree;
  std::function<void(GameObject&)> collect = [&](GameObject& g) {
    g.destroying_ = true;
    tree.push_back(&g);
    for (GameObject* ch : g.children_) collect(*ch);
  };
  collect(root);
  // Callbacks while every object of the tree still exists.
  std::vector<Ref<Component>> comps;
  for (GameObject* g : tree)
    for (auto& c : g->components_) comps.emplace_back(c.get());
  for (auto& r : comps) {
    Component* c = r.get();
    if (!c) continue;
    c->destroying_ = true;
    stopRoutinesOf(*c);
    if (c->enabledCalled_) {
      // Cleared before the call, so onDisable cannot run twice for one onEnable.
      c->enabledCalled_ = false;
      c->onDisable();
    }
    // onDestroy pairs with awake: a component that was never active gets neither.
    if (c->awoken_) c->onDestroy();
  }
  for (auto& r : comps)
    if (Component* c = r.get()) {
      // Templates were not announced to services when attached, so their removal is not announced
      // either.
      if (!c->gameObject_->template_)
        for (auto& s : services_) s->onComponentRemoved(*c);
      dropFromHookLists(*c);
    }
  if (root.parent_) {
    // A parent that lives on must lose its pointer to this object before the object is deleted.
    auto& sib = root.parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), &root), sib.end());
    root.parent_ = nullptr;
  }
  // Children first so no object outlives its parent.
  for (auto it = tree.rbegin(); it != tree.rend(); ++it) eraseObject(**it);
}

// The same order as destroyNow, for one component: callbacks, services, hook lists, memory.
// Erasing the list entry at the end deletes c, so nothing may use it after that.
void World::destroyComponentNow(Component& c) {
  GameObject& g = *c.gameObject_;
  c.destroying_ = true;
  stopRoutinesOf(c);
  if (c.enabledCalled_) {
    c.enabledCalled_ = false;
    c.onDisable();
  }
  if (c.awoken_) c.onDestroy();
  if (!g.template_)
    for (auto& s : services_) s->onComponentRemoved(c);
  dropFromHookLists(c);
  auto& list = g.components_;
  auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &c; });
  if (it != list.end()) list.erase(it);
}

void World::eraseObject(GameObject& g) {
  if (g.slot_ >= 0 && g.slot_ < static_cast<int32_t>(objects_.size()) && objects_[g.slot_] == &g)
    objects_[g.slot_] = nullptr;
  // The entry was set to null rather than erased, so walks over objects_ and the other slots stay
  // valid. step closes the gap.
  objectHoles_ = true;
  g.children_.clear();
  // Components go first, the Transform last, so lookups during their
  // destructors still see a whole object.
  while (g.components_.size() > 1) g.components_.pop_back();
  g.components_.clear();
  delete &g;
}

// ---------------------------------------------------------------- lookup

static bool matchName(const GameObject* g, const std::string& n) {
  return g && !g->isDestroying() && g->name == n;
}

GameObject* World::findIn(const std::string& path, bool includeInactive) const {
  if (path.empty()) return nullptr;
  const std::string trimmed = path[0] == '/' ? path.substr(1) : path;
  // Only the first name is matched against all objects: "UI/InGameUI/Helth" looks for "UI" and
  // resolves "InGameUI/Helth" below it. A candidate without that path is passed over and the
  // search goes on with the next object of the same name.
  const size_t slash = trimmed.find('/');
  const std::string first = trimmed.substr(0, slash);
  const std::string rest = slash == std::string::npos ? "" : trimmed.substr(slash + 1);
  auto accept = [&](GameObject* g) -> GameObject* {
    if (!g || g->isTemplate() || g->isDestroying()) return nullptr;
    GameObject* target = rest.empty() ? g : g->find(rest);
    if (!target || target->isDestroying()) return nullptr;
    if (!includeInactive && !target->activeInHierarchy()) return nullptr;
    return target;
  };
  // Roots first, so "UI/..." means the scene's top-level UI.
  for (GameObject* g : objects_)
    if (g && !g->parent() && matchName(g, first))
      if (GameObject* t = accept(g)) return t;
  for (GameObject* g : objects_)
    if (g && g->parent() && matchName(g, first))
      if (GameObject* t = accept(g)) return t;
  return nullptr;
}

GameObject* World::find(const std::string& path) const {
  return findIn(path, false);
}
GameObject* World::findAny(const std::string& path) const {
  return findIn(path, true);
}

Component* World::findObjectOfType(const TypeInfo& type, bool includeInactive) const {
  // objects_ keeps creation order, also through compaction, so the oldest matching object wins.
  for (GameObject* g : objects_) {
    if (!g || g->template_ || g->destroying_) continue;
    if (!includeInactive && !g->activeInHierarchy_) continue;
    if (Component* c = g->getComponent(type)) return c;
  }
  return nullptr;
}

std::vector<Component*> World::findObjectsOfType(const TypeInfo& type, bool includeInactive) const {
  std::vector<Component*> out;
  for (GameObject* g : objects_) {
    if (!g || g->template_ || g->destroying_) continue;
    if (!includeInactive && !g->activeInHierarchy_) continue;
    for (auto& c : g->components_)
      if (!c->destroying_ && c->type().isA(type)) out.push_back(c.get());
  }
  return out;
}

std::vector<Component*> World::liveComponents(const TypeInfo& type) const {
  return findObjectsOfType(type, true);
}

std::vector<GameObject*> World::rootObjects() const {
  std::vector<GameObject*> out;
  for (GameObject* g : objects_)
    if (g && !g->parent_ && !g->template_ && !g->destroying_) out.push_back(g);
  return out;
}

// ---------------------------------------------------------------- moves

void World::keepMoveLog(bool on) {
  moveLogOn_ = on;
  if (on) return;
  // Each Transform must forget its slot, or it would keep an index into the emptied list.
  for (Transform* t : moves_)
    if (t) {
      t->moveSlot_ = -1;
      t->moveKinds_ = 0;
    }
  moves_.clear();
}

void World::takeMoves(std::vector<Move>& out) {
  for (Transform* t : moves_) {
    if (!t) continue;
    // Adds to `out` without clearing it. Resetting slot and kinds afterwards makes the Transform
    // count as unlogged, so its next move is a new entry.
    out.push_back({t, t->moveKinds_});
    t->moveSlot_ = -1;
    t->moveKinds_ = 0;
  }
  moves_.clear();
}

void World::forgetMove(Transform& t) {
  // Leaves a null that takeMoves and keepMoveLog skip; erasing would shift the slots of the
  // Transforms behind it.
  if (t.moveSlot_ >= 0 && static_cast<size_t>(t.moveSlot_) < moves_.size() && moves_[t.moveSlot_] == &t)
    moves_[t.moveSlot_] = nullptr;
  t.moveSlot_ = -1;
}

// ---------------------------------------------------------------- routines

RoutineHandle World::startRoutine(Component& host, Routine routine) {
  // The world now owns the coroutine and has to destroy it on each way out, including the refusal
  // below.
  auto h = routine.release();
  if (!h) return {};
  if (host.destroying_ || !host.gameObject_->activeInHierarchy_) {
    Log::warningf("routine not started: '{}' is inactive", host.gameObject_->name);
    h.destroy();
    return {};
  }
  const uint64_t id = nextRoutineId_++;
  routines_.push_back(RoutineEntry{h, Ref<Component>(&host), id, false});
  // Runs the routine up to its first wait before returning, so a short one may already be over
  // when the caller gets its handle.
  resume(routines_.size() - 1);
  return {id};
}

void World::resume(size_t index) {
  // A routine may start another, which resumes inside this call; restoring the outer id keeps
  // stopRoutine from destroying the outer one while it still runs.
  const uint64_t previous = runningRoutine_;
  runningRoutine_ = routines_[index].id;
  auto h = routines_[index].handle;
  h.resume();
  runningRoutine_ = previous;
  RoutineEntry& e = routines_[index];  // the list may have grown meanwhile
  if (h.done()) {
    // The promise kept the exception instead of letting it escape from resume, so a failure ends
    // this routine and is logged, and the frame goes on.
    if (h.promise().error) {
      try {
        std::rethrow_exception(h.promise().error);
      } catch (const std::exception& ex) {
        Log::errorf("a routine failed: {}", ex.what());
      } catch (...) {
        Log::error("a routine failed");
      }
    }
    e.dead = true;
  }
  // Reached when the routine finished, and also when it was stopped while running, which could
  // only mark it dead.
  if (e.dead && e.handle) {
    e.handle.destroy();
    e.handle = {};
  }
}

void World::stopRoutine(RoutineHandle rh) {
  if (!rh) return;
  for (auto& e : routines_) {
    if (e.id != rh.id || e.dead) continue;
    e.dead = true;
    // A routine stopping itself is destroyed once it suspends.
    if (e.id != runningRoutine_ && e.handle) {
      e.handle.destroy();
      e.handle = {};
    }
    return;
  }
}

void World::stopRoutinesOf(const Component& host) {
  for (auto& e : routines_) {
    // A host that no longer exists resolves to null and does not match; runRoutines clears up such
    // entries.
    if (e.dead || e.host.get() != &host) continue;
    e.dead = true;
    if (e.id != runningRoutine_ && e.handle) {
      e.handle.destroy();
      e.handle = {};
    }
  }
}

size_t World::routineCount() const {
  return static_cast<size_t>(
      std::count_if(routines_.begin(), routines_.end(), [](auto& e) { return !e.dead; }));
}

void World::runRoutines() {
  // Routines started during the walk have already run their first stretch, so they are left for
  // the next frame.
  const size_t n = routines_.size();
  for (size_t i = 0; i < n; ++i) {
    RoutineEntry& e = routines_[i];
    if (e.dead) continue;
    Component* host = e.host.get();
    if (!host || host->destroying_ || !host->gameObject_->activeInHierarchy_) {
      e.dead = true;
      if (e.handle) {
        e.handle.destroy();
        e.handle = {};
      }
      continue;
    }
    auto& p = e.handle.promise();
    if (p.frame >= time_.frameCount) continue;  // never twice in the frame it waited
    bool ready = false;
    switch (p.wait) {
      case WaitKind::GameTime:
        // The small allowance makes up for rounding in a clock summed frame by frame, which could
        // otherwise delay the routine by a frame.
        ready = time_.time + 1e-9 >= p.until;
        break;
      case WaitKind::RealTime:
        ready = time_.realtimeSinceStartup + 1e-9 >= p.until;
        break;
      case WaitKind::NextFrame:
      case WaitKind::None:
        ready = true;
        break;
      case WaitKind::Condition:
        // An empty function would throw when called, so it counts as met.
        ready = !p.condition || p.condition();
        break;
    }
    if (ready) resume(i);
  }
  // Entries are removed only after the walk, when no index into the list is in use by it.
  routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                 [&](const RoutineEntry& e) { return e.dead && e.id != runningRoutine_; }),
                  routines_.end());
}

// ---------------------------------------------------------------- frame

void World::runPendingStarts() {
  // A start may enable or create further components; they are queued and started in another round,
  // before the hook that follows.
  while (!pendingStart_.empty()) {
    auto batch = std::move(pendingStart_);
    pendingStart_.clear();
    // Lower orders start first and equal ones keep the order they were queued in: orders 0, -10, 0
    // run as second, first, third.
    std::stable_sort(batch.begin(), batch.end(), [](const Ref<Component>& a, const Ref<Component>& b) {
      Component* x = a.get();
      Component* y = b.get();
      return (x ? x->type().executionOrder : 0) < (y ? y->type().executionOrder : 0);
    });
    for (auto& r : batch) {
      Component* c = r.get();
      if (!c) continue;
      // Cleared before the checks, so a component that was switched off before its start is queued
      // again when it is next enabled.
      c->startQueued_ = false;
      if (c->started_ || !c->isActiveAndEnabled()) continue;
      c->started_ = true;
      c->start();
    }
  }
}

static inline bool runsNow(const Component* c, const GameObject* g) {
  return c->enabled() && c->hasStarted() && !c->isDestroying() && g->activeInHierarchy();
}

void World::dropFromHookLists(Component& c) {
  for (int h = 0; h < 3; ++h)
    if (c.hookSlots_[h] >= 0) {
      // Set to null instead of erased, since runHook may be walking this very list and the other
      // components' slots must hold.
      hookLists_[h][static_cast<size_t>(c.hookSlots_[h])] = nullptr;
      c.hookSlots_[h] = -1;
      hookHoles_ = true;
    }
}

template <int Hook>
void World::runHook() {
  constexpr uint8_t bit = Hook == 0   ? Component::kFixedUpdateHook
                          : Hook == 1 ? Component::kUpdateHook
                                      : Component::kLateUpdateHook;
  // Components added during the walk wait for the next one; the entry is
  // read afresh each time, as one destroyed meanwhile leaves a null.
  std::vector<Component*>& list = hookLists_[Hook];
  const size_t n = list.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = list[i];
    if (!c || !runsNow(c, c->gameObject_)) continue;
    if (c->emptyHooks_ & bit) {
      // Its class has nothing to do here: the call it made last time was
      // the empty one.
      list[i] = nullptr;
      c->hookSlots_[Hook] = -1;
      hookHoles_ = true;
      continue;
    }
    if constexpr (Hook == 0)
      c->fixedUpdate();
    else if constexpr (Hook == 1)
      c->update();
    else
      c->lateUpdate();
  }
}

void World::step(float dt) {
  inFrame_ = true;
  time_.frameCount++;
  time_.unscaledDeltaTime = dt;
  time_.unscaledTime += dt;
  time_.realtimeSinceStartup += dt;
  // The limit applies before the scale: a frame of 1 s at scale 0.5 adds about 0.167 s of game
  // time with the default limit, while the unscaled clocks advance by the full second.
  const float scaled = std::min(dt, time_.maximumDeltaTime) * time_.timeScale;
  time_.deltaTime = scaled;
  time_.time += scaled;

  // Indexed, so that a service added during a call does not invalidate the walk.
  for (size_t i = 0; i < services_.size(); ++i) services_[i]->beforeFrame();

  fixedAccumulator_ += scaled;
  int steps = 0;
  const float fixed = time_.fixedDeltaTime;
  // The remainder carries over: with frames of 0.03 and steps of 0.02, the first frame runs one
  // step and leaves 0.01, the second runs two. The allowance keeps an exact multiple from slipping
  // a step through rounding, and a fixed step of 0 turns fixed steps off.
  while (fixed > 0 && fixedAccumulator_ + 1e-7 >= fixed && steps < kMaxFixedStepsPerFrame) {
    fixedAccumulator_ -= fixed;
    ++steps;
    time_.inFixedStep = true;
    // Code in the step reads its length from the same field as update does, so the frame's value
    // is put back afterwards.
    time_.deltaTime = fixed;
    time_.fixedTime += fixed;
    // Repeated in each step, so a component created in the previous one is started before its
    // first fixedUpdate.
    runPendingStarts();
    runHook<0>();
    for (size_t i = 0; i < services_.size(); ++i) services_[i]->beforeFixedStep(fixed);
    for (size_t i = 0; i < services_.size(); ++i) services_[i]->fixedStep(fixed);
    time_.inFixedStep = false;
    time_.deltaTime = scaled;
  }
  // With the defaults, the longest frame of 1/3 s runs 16 steps of 0.02, which is 0.32 s, and the
  // remaining 0.013 s is dropped.
  if (steps == kMaxFixedStepsPerFrame) fixedAccumulator_ = 0;  // drop a backlog rather than spiral

  runPendingStarts();
  runHook<1>();
  runRoutines();
  for (size_t i = 0; i < services_.size(); ++i) services_[i]->afterUpdate();
  runHook<2>();
  for (size_t i = 0; i < services_.size(); ++i) services_[i]->afterLateUpdate();

  // destroy only marks and queues; the memory goes here, once the hooks, routines and services of
  // the frame have run.
  processDestruction();
  // Compact the lists the frame walked, when anything left them.
  if (hookHoles_) {
    hookHoles_ = false;
    for (int h = 0; h < 3; ++h) {
      std::vector<Component*>& list = hookLists_[h];
      // Moves the live entries forward in order and renews their slots: A, null, B becomes A, B,
      // and B's slot goes from 2 to 1.
      size_t w = 0;
      for (size_t r = 0; r < list.size(); ++r)
        if (Component* c = list[r]) {
          c->hookSlots_[h] = static_cast<int32_t>(w);
          list[w++] = c;
        }
      list.resize(w);
    }
  }
  if (objectHoles_) {
    objectHoles_ = false;
    size_t w = 0;
    for (size_t r = 0; r < objects_.size(); ++r)
      if (GameObject* g = objects_[r]) {
        g->slot_ = static_cast<int32_t>(w);
        objects_[w++] = g;
      }
    objects_.resize(w);
  }

  // Scenes change only after the walks above are over, because a load deletes the objects they go
  // through.
  if (pendingLoad_) {
    if (pendingLoad_->async) {
      auto& a = *pendingLoad_->async;
      // Progress rises by 0.15 a frame and rests at 0.9 until activation is allowed. The load
      // itself takes place in a later frame than the one that reached 0.9.
      if (a.progress < 0.9f) {
        a.progress = std::min(0.9f, a.progress + 0.15f);
      } else if (a.allowSceneActivation) {
        // Taken out of the member first, so a load requested while the new scene is built is kept
        // for the next frame.
        auto load = std::move(pendingLoad_);
        performLoad(load->name);
        load->async->progress = 1;
        load->async->isDone = true;
      }
    } else {
      auto load = std::move(pendingLoad_);
      performLoad(load->name);
    }
  }
  inFrame_ = false;
  // Comes after a load, so a scene that was just built is drawn in this same frame.
  for (size_t i = 0; i < services_.size(); ++i) services_[i]->draw();
}

// ---------------------------------------------------------------- scenes

void World::registerScene(const std::string& name, int buildIndex, SceneBuilder builder) {
  // Registering a known name again replaces its index and builder.
  for (auto& s : scenes_)
    if (s.name == name) {
      s.index = buildIndex;
      s.builder = std::move(builder);
      return;
    }
  scenes_.push_back({name, buildIndex, std::move(builder)});
}

const World::SceneEntry* World::sceneByName(const std::string& n) const {
  for (auto& s : scenes_)
    if (s.name == n) return &s;
  return nullptr;
}

bool World::hasScene(const std::string& name) const {
  return sceneByName(name) != nullptr;
}

std::string World::sceneNameAt(int buildIndex) const {
  for (auto& s : scenes_)
    if (s.index == buildIndex) return s.name;
  return {};
}

int World::activeSceneIndex() const {
  const SceneEntry* s = sceneByName(activeScene_);
  return s ? s->index : -1;
}

bool World::loadScene(const std::string& name) {
  if (!hasScene(name)) {
    Log::errorf("scene '{}' is not registered", name);
    return false;
  }
  // Only notes the request; the current scene lives on until the end of step. A later request in
  // the same frame replaces this one.
  pendingLoad_ = std::make_unique<PendingLoad>(PendingLoad{name, nullptr, 0});
  return true;
}

bool World::loadScene(int buildIndex) {
  const std::string n = sceneNameAt(buildIndex);
  if (n.empty()) {
    Log::errorf("no scene has build index {}", buildIndex);
    return false;
  }
  return loadScene(n);
}

std::shared_ptr<AsyncLoad> World::loadSceneAsync(const std::string& name) {
  if (!hasScene(name)) {
    Log::errorf("scene '{}' is not registered", name);
    return nullptr;
  }
  auto op = std::make_shared<AsyncLoad>();
  pendingLoad_ = std::make_unique<PendingLoad>(PendingLoad{name, op, 0});
  return op;
}

std::shared_ptr<AsyncLoad> World::loadSceneAsync(int buildIndex) {
  const std::string n = sceneNameAt(buildIndex);
  if (n.empty()) {
    Log::errorf("no scene has build index {}", buildIndex);
    return nullptr;
  }
  return loadSceneAsync(n);
}

bool World::loadSceneNow(const std::string& name) {
  if (!hasScene(name)) {
    Log::errorf("scene '{}' is not registered", name);
    return false;
  }
  // A request still pending would otherwise replace this scene at the end of a coming step.
  pendingLoad_.reset();
  performLoad(name);
  return true;
}

void World::unloadScene() {
  for (auto& s : services_) s->onSceneUnloading();
  // Finishes destructions that are already queued or due, so the roots gathered next are objects
  // still in use.
  processDestruction();
  std::vector<GameObject*> roots;
  // Roots are enough, as destroy takes their trees along. Only the kept id spares one, so
  // templates made for the scene go too.
  for (GameObject* g : objects_)
    if (g && !g->parent_ && g->sceneId_ != kKeptSceneId) roots.push_back(g);
  std::vector<ObjRef> refs(roots.begin(), roots.end());
  for (auto& r : refs)
    if (GameObject* g = r.get()) destroy(g);
  processDestruction();
  // Drops timers whose target went with the scene; those of kept objects run on.
  delayedDestroy_.erase(std::remove_if(delayedDestroy_.begin(), delayedDestroy_.end(),
                                       [](const DelayedDestroy& d) { return !Object::resolve(d.target); }),
                        delayedDestroy_.end());
}

void World::performLoad(const std::string& name) {
  const SceneEntry* entry = sceneByName(name);
  if (!entry) return;
  SceneBuilder builder = entry->builder;  // the registry may change while building
  unloadScene();
  // Set before the builder runs, because newObject stamps this id on each new root.
  activeSceneId_ = nextSceneId_++;
  activeScene_ = name;
  ++sceneLoads_;
  // The batch lets awake find the complete scene, whatever order the builder creates it in.
  // onSceneLoaded follows once those callbacks have run.
  beginBatch();
  if (builder) builder(*this);
  endBatch();
  for (auto& s : services_) s->onSceneLoaded();
}

}  // namespace gf
