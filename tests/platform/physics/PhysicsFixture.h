/*
 * Gives the physics tests a world with the physics service and short helpers to place boxes,
 * spheres and bodies and to advance time. Helpers return references to objects held by the world,
 * which stay usable until the object is destroyed.
 */
#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

#include <gtest/gtest.h>

namespace physics_test {

// A world with the physics service and helpers to place simple bodies.
class PhysicsFixture : public ::testing::Test {
 protected:
  gf::World world;
  // Must stay declared after world, since members are initialised in that order and this one calls
  // into it.
  gf::PhysicsWorld& physics = world.addService<gf::PhysicsWorld>();

  gf::GameObject& box(const std::string& name, const glm::vec3& at, const glm::vec3& size = glm::vec3(1),
                      gf::GameObject* parent = nullptr) {
    auto& g = world.createObject(name, parent);
    // The position is in world space even when a parent is given.
    g.transform().setPosition(at);
    g.addComponent<gf::BoxCollider>()->size = size;
    return g;
  }
  gf::GameObject& sphere(const std::string& name, const glm::vec3& at, float radius) {
    auto& g = world.createObject(name);
    g.transform().setPosition(at);
    g.addComponent<gf::SphereCollider>()->radius = radius;
    return g;
  }
  static gf::Rigidbody& body(gf::GameObject& g, bool kinematic = false) {
    auto* b = g.addComponent<gf::Rigidbody>();
    b->isKinematic = kinematic;
    return *b;
  }
  // Runs whole physics steps.
  void steps(int n) {
    // Each frame lasts exactly one fixed step, so n frames give n physics steps.
    for (int i = 0; i < n; ++i) world.step(world.time().fixedDeltaTime);
  }
};

}  // namespace physics_test
