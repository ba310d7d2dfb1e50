#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"

#include <functional>
#include <string>
#include <vector>

namespace physics_test {

// Records the physics callbacks its object receives as "enter:Other",
// "exit:Other" and "hit:Other"; an optional hook runs inside each one.
class EventProbe : public gf::Component {
  GF_COMPONENT(EventProbe, gf::Component)
 public:
  std::vector<std::string> events;
  std::vector<gf::Collision> collisions;
  std::function<void(const std::string& event, gf::Collider& other)> hook;

  void onTriggerEnter(gf::Collider& other) override { note("enter", other); }
  void onTriggerExit(gf::Collider& other) override { note("exit", other); }
  void onCollisionEnter(const gf::Collision& c) override {
    collisions.push_back(c);
    note("hit", *c.collider);
  }

 private:
  void note(const std::string& what, gf::Collider& other) {
    events.push_back(what + ":" + other.gameObject().name);
    if (hook) hook(what, other);
  }
};

}  // namespace physics_test
