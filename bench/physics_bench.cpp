// Physics costs in the shape of a busy level: a 200 m ground with obstacles
// and capsule bodies standing on it. Each benchmark repeats five times; read
// the median rows. Targets: a ray cast within 2 µs; one physics step of 300
// moving bodies well inside the 2 ms frame budget it shares with navigation.
#include <benchmark/benchmark.h>

#include <glm/geometric.hpp>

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

namespace {

constexpr float kHalfField = 100;

class Level {
 public:
  explicit Level(int capsules, bool kinematic = false) : physics_(world_.addService<gf::PhysicsWorld>()) {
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
      bodies_.push_back(b);
    }
    step();
  }

  // Kinematic bodies are carried by their Transforms, as navigation agents
  // carry them: one small move each towards the centre.
  void carry() {
    for (gf::Rigidbody* b : bodies_) {
      gf::Transform& t = b->transform();
      glm::vec3 to = -t.position();
      to.y = 0;
      const float len = glm::length(to);
      if (len > 1) t.setPosition(t.position() + to / len * 0.06f);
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

void BM_StepWithKinematicAgents(benchmark::State& state) {
  Level level(static_cast<int>(state.range(0)), true);
  for (auto _ : state) {
    level.carry();
    level.step();
  }
}
BENCHMARK(BM_StepWithKinematicAgents)
    ->Arg(200)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
