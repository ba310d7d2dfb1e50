#pragma once

#include "game/enemies/Health.h"
#include "game/enemies/HealthManager.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/input/InputService.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/RenderSettings.h"

#include <gtest/gtest.h>

namespace gf::game::testing {

// Props on flat ground and a player who walks into them: one physics step
// per frame of 0.02 s.
class WorldPropsWorld : public ::testing::Test {
 protected:
  static constexpr float kStep = 0.02f;

  WorldPropsWorld() {
    gf::Log::setEcho(false);
    gf::Log::clear();
    world.addService<gf::PhysicsWorld>();
    input = &world.addService<gf::InputService>();
    lighting = &world.addService<gf::RenderSettings>();
  }
  ~WorldPropsWorld() override { gf::Log::setEcho(true); }

  void steps(int n) {
    for (int i = 0; i < n; ++i) world.step(kStep);
  }

  // The player's body as the level makes it: tagged "Player", a capsule on a
  // rigid body, both health models, standing far from everything.
  gf::GameObject& player() {
    if (player_) return *player_;
    player_ = &world.createObject("Player(Clone)");
    player_->tag = "Player";
    player_->transform().setPosition({0, 0, -20});
    auto* body = player_->addComponent<gf::Rigidbody>();
    body->isKinematic = true;
    auto* capsule = player_->addComponent<gf::CapsuleCollider>();
    capsule->center = {0, 0.9f, 0};
    capsule->radius = 0.4f;
    capsule->height = 1.8f;
    player_->addComponent<Health>();
    player_->addComponent<HealthManager>()->isPlayer = true;
    return *player_;
  }
  // Walks the player onto a point (the trigger sees them on the next step).
  void stepOnto(const glm::vec3& at) {
    player().transform().setPosition(at);
    steps(2);
  }
  void walkAway() {
    player().transform().setPosition({0, 0, -20});
    steps(2);
  }
  // A trigger volume of `size` on a prop at `at`.
  template <class T>
  T& propAt(const std::string& name, const glm::vec3& at, glm::vec3 size = {1.2f, 1.6f, 1.2f}) {
    gf::GameObject& g = world.createObject(name);
    g.transform().setPosition(at);
    auto* volume = g.addComponent<gf::BoxCollider>();
    volume->isTrigger = true;
    volume->size = size;
    return *g.addComponent<T>();
  }

  gf::World world;
  gf::InputService* input = nullptr;
  gf::RenderSettings* lighting = nullptr;

 private:
  gf::GameObject* player_ = nullptr;
};

}  // namespace gf::game::testing
