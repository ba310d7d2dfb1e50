/*
 * Gives the weapon tests a small physics world and builders for things to shoot at. The
 * constructor silences and clears the log, fixes the random seed and adds physics before a test
 * creates its objects. Tests then place enemies or walls and advance time through frames(). The
 * created objects live in the world, so the returned pointers and references are good only while
 * the object exists there.
 */
#pragma once

#include "game/enemies/EnemyAI.h"
#include "game/enemies/EnemyDamage.h"
#include "game/enemies/EnemyHealth.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace gf::game::testing {

// A world with physics only, stepped at a fixed 60 frames a second, and a
// seeded random stream.
class WeaponWorld : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  WeaponWorld() {
    gf::Log::setEcho(false);
    gf::Log::clear();
    gf::Random::seed(7);
    world.addService<gf::PhysicsWorld>();
  }
  // The log setting is global, so it is put back for tests that run later.
  ~WeaponWorld() override { gf::Log::setEcho(true); }

  void frames(int n) {
    for (int i = 0; i < n; ++i) world.step(kFrame);
  }

  // A behaviour-driven enemy with one box-shaped hit zone.
  struct Target {
    EnemyHealth* health;
    EnemyAI* ai;
    EnemyDamage* zone;
  };
  Target enemyAt(const glm::vec3& position, glm::vec3 size = {1, 1, 0.2f}, int partDamage = 0) {
    gf::GameObject& enemy = world.createObject("Mutant");
    Target t{enemy.addComponent<EnemyHealth>(), enemy.addComponent<EnemyAI>(), nullptr};
    gf::GameObject& part = world.createObject("Body", &enemy);
    part.tag = "HitedEnemy";
    // The position goes to the hit zone, while the enemy object itself is left where it was
    // created.
    part.transform().setPosition(position);
    part.addComponent<gf::BoxCollider>()->size = size;
    t.zone = part.addComponent<EnemyDamage>();
    t.zone->damage = partDamage;
    t.zone->Health = t.health;
    t.zone->enemyAI = t.ai;
    return t;
  }
  gf::GameObject& wallAt(const glm::vec3& position, const std::string& tag = "Untagged") {
    gf::GameObject& wall = world.createObject("Wall");
    wall.tag = tag;
    wall.transform().setPosition(position);
    wall.addComponent<gf::BoxCollider>()->size = {4, 4, 0.1f};
    return wall;
  }

  gf::World world;
};

}  // namespace gf::game::testing
