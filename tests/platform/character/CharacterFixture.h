/*
 * Sets up a physics stage for the character tests: grounds to stand on, walkers to control and
 * helpers to run time. A test places a ground and a walker, feeds the input service, then steps
 * the world and reads the controller, body or eyes. Stage does not depend on the test framework,
 * so a test with several cases can make a new one for each.
 */
#pragma once

#include "platform/character/FirstPersonController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/input/InputService.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

namespace character_test {

// A world with physics and input, box grounds, and walkers built the way the
// game's player is: a 10 kg upright capsule body with the controller, and a
// camera child "Eyes" at eye height.
class Stage {
 public:
  gf::World world;
  gf::PhysicsWorld& physics = world.addService<gf::PhysicsWorld>();
  gf::InputService& input = world.addService<gf::InputService>();

  // By default the box is centred at -0.5 and is 1 high, so its top lies at y = 0, where walkers
  // start.
  gf::GameObject& ground(const glm::vec3& at = {0, -0.5f, 0}, const glm::vec3& size = {60, 1, 60}) {
    auto& g = world.createObject("Ground");
    g.transform().setPosition(at);
    g.addComponent<gf::BoxCollider>()->size = size;
    return g;
  }

  // Works on templates as well as live objects, so it takes the world as an argument and makes the
  // camera child the same kind as its parent.
  static void buildWalker(gf::World& w, gf::GameObject& p) {
    auto* body = p.addComponent<gf::Rigidbody>();
    body->mass = 10;
    body->freezeRotation = true;
    auto* capsule = p.addComponent<gf::CapsuleCollider>();
    capsule->radius = 0.4f;
    capsule->height = 1.8f;
    // Half the height of 1.8, which puts the bottom of the capsule at the object's origin; a
    // walker's position is therefore its feet.
    capsule->center = {0, 0.9f, 0};
    p.addComponent<gf::FirstPersonController>();
    gf::GameObject& eyes = p.isTemplate() ? w.createTemplate("Eyes", &p) : w.createObject("Eyes", &p);
    eyes.transform().localPosition = {0, 1.6f, 0};
    eyes.addComponent<gf::Camera>();
  }

  gf::GameObject& walker(const glm::vec3& at = {0, 0, 0}, float yaw = 0) {
    auto& p = world.createObject("Walker");
    p.transform().setPosition(at);
    p.transform().setEulerAngles({0, yaw, 0});
    buildWalker(world, p);
    return p;
  }

  // The three accessors dereference without a check, so they are for objects that went through
  // buildWalker.
  static gf::FirstPersonController& controller(gf::GameObject& p) {
    return *p.getComponent<gf::FirstPersonController>();
  }
  static gf::Rigidbody& body(gf::GameObject& p) { return *p.getComponent<gf::Rigidbody>(); }
  static gf::Transform& eyes(gf::GameObject& p) { return *p.transform().find("Eyes"); }

  // Whole frames of one physics step each.
  void frames(int n) {
    for (int i = 0; i < n; ++i) world.step(world.time().fixedDeltaTime);
  }
  // Adding 0.5 rounds to the nearest frame; without it a quotient such as 49.999 would be cut to
  // 49.
  void seconds(float s) { frames(static_cast<int>(s / world.time().fixedDeltaTime + 0.5f)); }
};

class CharacterFixture : public ::testing::Test, public Stage {};

}  // namespace character_test
