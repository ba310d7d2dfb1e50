// Physics costs in the shape of a busy level: a 200 m ground with obstacles
// and capsule bodies standing on it. Each benchmark repeats five times; read
// the median rows. Targets: a ray cast within 2 µs; one physics step of 300
// moving bodies well inside the 2 ms frame budget it shares with navigation.
#include <benchmark/benchmark.h>

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "raw/RawLevel.h"

#include <chrono>

namespace {

constexpr float kHalfField = 100;

class Level {
 public:
  // With `zombies`, each kinematic body is built like the game's zombie: a
  // trigger outline and three hit-zone colliders on children.
  explicit Level(int capsules, bool kinematic = false, bool zombies = false)
      : physics_(world_.addService<gf::PhysicsWorld>()) {
    gf::Log::setEcho(false);
    gf::Random::seed(7);
    addBox({0, -0.5f, 0}, {2 * kHalfField, 1, 2 * kHalfField});
    for (int i = 0; i < 40; ++i)
      addBox({gf::Random::range(-90.f, 90.f), 1.5f, gf::Random::range(-90.f, 90.f)},
             {gf::Random::range(2.f, 8.f), 3, gf::Random::range(2.f, 8.f)});
    for (int i = 0; i < capsules; ++i) {
      auto& g = world_.createObject("Zombie");
      g.transform().setPosition({gf::Random::range(-80.f, 80.f), 1.01f, gf::Random::range(-80.f, 80.f)});
      auto* c = g.addComponent<gf::CapsuleCollider>();
      c->radius = 0.4f;
      c->height = 2;
      auto* b = g.addComponent<gf::Rigidbody>();
      b->mass = 60;
      b->freezeRotation = true;
      b->isKinematic = kinematic;
      if (zombies) {
        c->isTrigger = true;
        c->center = {0, 0, 0};
        for (int zone = 0; zone < 3; ++zone) {
          auto& part = world_.createObject("Zone", &g);
          part.transform().localPosition = {0, -0.6f + 0.6f * static_cast<float>(zone), 0};
          part.addComponent<gf::SphereCollider>()->radius = 0.25f;
        }
      }
      bodies_.push_back(b);
    }
    step();
  }

  // Kinematic bodies are carried by their Transforms, as navigation agents
  // carry them: each circles the centre at walking pace, so they keep their
  // spacing as a crowd held apart by avoidance would.
  void carry() {
    for (gf::Rigidbody* b : bodies_) {
      gf::Transform& t = b->transform();
      const glm::vec3 p = t.position();
      const float r = std::max(glm::length(glm::vec2(p.x, p.z)), 1.f);
      const float a = 0.06f / r;  // 3 m/s at 50 steps per second
      t.setPosition({p.x * std::cos(a) - p.z * std::sin(a), p.y, p.x * std::sin(a) + p.z * std::cos(a)});
    }
  }
  // Every body heads for the field's centre, as chasing enemies would.
  void drive() {
    for (gf::Rigidbody* b : bodies_) {
      glm::vec3 to = -b->transform().position();
      to.y = 0;
      const float len = glm::length(to);
      if (len > 1) b->velocity = {to.x / len * 3, b->velocity.y, to.z / len * 3};
    }
  }
  void step() { world_.step(world_.time().fixedDeltaTime); }
  gf::PhysicsWorld& physics() { return physics_; }

 private:
  void addBox(const glm::vec3& at, const glm::vec3& size) {
    auto& g = world_.createObject("Obstacle");
    g.transform().setPosition(at);
    g.addComponent<gf::BoxCollider>()->size = size;
  }

  gf::World world_;
  gf::PhysicsWorld& physics_;
  std::vector<gf::Rigidbody*> bodies_;
};

void BM_RaycastAcrossTheLevel(benchmark::State& state) {
  Level level(200);
  gf::Random::seed(11);
  struct Ray {
    glm::vec3 from, dir;
  };
  std::vector<Ray> rays(256);
  for (auto& r : rays) {
    const float a = gf::Random::range(0.f, 6.2831853f);
    r = {{gf::Random::range(-80.f, 80.f), 1.2f, gf::Random::range(-80.f, 80.f)},
         {std::cos(a), -0.01f, std::sin(a)}};
  }
  size_t i = 0, hits = 0;
  gf::RaycastHit hit;
  for (auto _ : state) {
    const Ray& r = rays[i++ & 255];
    hits += level.physics().raycast(r.from, r.dir, 100, hit) ? 1 : 0;
    benchmark::DoNotOptimize(hit);
  }
  state.counters["hitRate"] = static_cast<double>(hits) / static_cast<double>(i);
}
BENCHMARK(BM_RaycastAcrossTheLevel)->Repetitions(5)->ReportAggregatesOnly(true);

// A grenade's blast: every collider within 5 m of a point on the ground.
void BM_OverlapSphereInTheLevel(benchmark::State& state) {
  Level level(200);
  gf::Random::seed(13);
  std::vector<glm::vec3> centres(256);
  for (auto& c : centres) c = {gf::Random::range(-80.f, 80.f), 0.5f, gf::Random::range(-80.f, 80.f)};
  size_t i = 0, found = 0;
  for (auto _ : state) {
    const auto hits = level.physics().overlapSphere(centres[i++ & 255], 5);
    found += hits.size();
    benchmark::DoNotOptimize(hits.data());
  }
  state.counters["collidersFound"] = static_cast<double>(found) / static_cast<double>(i);
}
BENCHMARK(BM_OverlapSphereInTheLevel)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_StepWithMovingBodies(benchmark::State& state) {
  Level level(static_cast<int>(state.range(0)));
  for (int i = 0; i < 25; ++i) {
    level.drive();
    level.step();
  }
  for (auto _ : state) {
    level.drive();
    level.step();
  }
}
BENCHMARK(BM_StepWithMovingBodies)
    ->Arg(300)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

// Beside each step, the same bodies stepped by Bullet alone (bench/raw):
// `ratio_to_raw` is the engine's step over that one, paired step by step.
void BM_StepWithKinematicAgents(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  Level level(static_cast<int>(state.range(0)), true, state.range(1) != 0);
  raw::KinematicBodies twin(static_cast<int>(state.range(0)), state.range(1) != 0);
  double rawSeconds = 0, ownSeconds = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    level.carry();
    level.step();
    const auto t1 = Clock::now();
    twin.step();
    const double own = std::chrono::duration<double>(t1 - t0).count();
    ownSeconds += own;
    rawSeconds += std::chrono::duration<double>(Clock::now() - t1).count();
    state.SetIterationTime(own);
  }
  state.counters["raw_us"] = 1e6 * rawSeconds / static_cast<double>(state.iterations());
  state.counters["ratio_to_raw"] = rawSeconds > 0 ? ownSeconds / rawSeconds : 0;
}
BENCHMARK(BM_StepWithKinematicAgents)
    ->ArgNames({"bodies", "zombieShaped"})
    ->Args({200, 0})
    ->Args({200, 1})
    ->UseManualTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
