#pragma once

namespace gf {

class Component;
class World;

// An engine service (physics, navigation, audio, ...) owned by the world. The
// world calls these at fixed points of the frame; see World::step.
class Service {
 public:
  explicit Service(World& world) : world_(world) {}
  virtual ~Service() = default;
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;

  World& world() const { return world_; }

  virtual void beforeFrame() {}  // input is read here
  virtual void beforeFixedStep(float dt) {}
  virtual void fixedStep(float dt) {}  // after components' fixedUpdate
  virtual void afterUpdate() {}        // after updates and routines
  virtual void afterLateUpdate() {}
  virtual void draw() {}
  virtual void onComponentAdded(Component& c) {}
  // The component is about to be deleted (its object or itself destroyed).
  virtual void onComponentRemoved(Component& c) {}
  virtual void onSceneUnloading() {}
  virtual void onSceneLoaded() {}

 private:
  World& world_;
};

}  // namespace gf
