// Navigation cost on a level the size of the largest the game plans: a
// 200 m x 200 m floor with buildings, 200 zombies chasing one moving player,
// stepped at the physics rate with their bodies in the physics world. Each benchmark repeats five times; read
// the median rows.
#include <benchmark/benchmark.h>

#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/nav/NavMeshService.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

#include <glm/gtc/constants.hpp>

#include <cmath>
#include <random>
#include <vector>

namespace {

constexpr float kHalfSize = 100;
constexpr int kAgents = 200;
constexpr float kStep = 0.02f;  // 50 Hz

struct Box {
  glm::vec3 lo, hi;
};

// A floor with 80 buildings of 3 to 10 m a side, the same every run, kept
// clear of the middle where the player runs.
const std::vector<Box>& levelBoxes() {
  static const std::vector<Box> boxes = [] {
    std::vector<Box> b{{{-kHalfSize, -0.5f, -kHalfSize}, {kHalfSize, 0, kHalfSize}}};
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> pos(-kHalfSize + 10, kHalfSize - 10), size(3, 10);
    while (b.size() < 81) {
      const glm::vec3 c(pos(rng), 0, pos(rng));
      if (std::abs(c.x) < 30 && std::abs(c.z) < 30) continue;
      const float sx = size(rng) / 2, sz = size(rng) / 2;
      b.push_back({{c.x - sx, 0, c.z - sz}, {c.x + sx, 4, c.z + sz}});
    }
    return b;
  }();
  return boxes;
}

struct Level {
  std::vector<glm::vec3> vertices;
  std::vector<int> indices;
};

// The same level as a triangle soup, for the benchmarks without physics.
const Level& level() {
  static const Level l = [] {
    Level l;
    for (const Box& b : levelBoxes()) {
      const int base = static_cast<int>(l.vertices.size());
      for (int i = 0; i < 8; ++i)
        l.vertices.emplace_back(i & 1 ? b.hi.x : b.lo.x, i & 2 ? b.hi.y : b.lo.y, i & 4 ? b.hi.z : b.lo.z);
      static const int faces[12][3] = {{0, 4, 6}, {0, 6, 2}, {1, 3, 7}, {1, 7, 5}, {0, 1, 5}, {0, 5, 4},
                                       {2, 6, 7}, {2, 7, 3}, {0, 2, 3}, {0, 3, 1}, {4, 5, 7}, {4, 7, 6}};
      for (auto& f : faces)
        for (int k : f) l.indices.push_back(base + k);
    }
    return l;
  }();
  return l;
}

void BM_BuildMesh(benchmark::State& state) {
  gf::Log::setEcho(false);
  for (auto _ : state) {
    std::string error;
    auto data = gf::buildNavMeshData(level().vertices, level().indices, {}, error);
    benchmark::DoNotOptimize(data.data());
  }
}
BENCHMARK(BM_BuildMesh)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5)->ReportAggregatesOnly();

void BM_PathAcrossTheMesh(benchmark::State& state) {
  gf::Log::setEcho(false);
  gf::World world;
  auto& nav = world.addService<gf::NavMeshService>();
  nav.build(level().vertices, level().indices);
  const auto probe = nav.findPath({-95, 0, -95}, {95, 0, 95});
  for (auto _ : state) {
    auto path = nav.findPath({-95, 0, -95}, {95, 0, 95});
    benchmark::DoNotOptimize(path);
  }
  state.counters["polygons"] = nav.mesh()->polygonCount();
  state.counters["corners"] = probe ? static_cast<double>(probe->corners.size()) : 0;
  state.counters["metres"] = probe ? probe->length() : 0;
}
BENCHMARK(BM_PathAcrossTheMesh)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();

// One 50 Hz step of the chase: every zombie re-aims at the player (the
// worst case: the game re-aims only the near ones every frame), then the
// world runs its physics step and moves the crowd. The level is made of box
// colliders, the mesh of those, and each zombie has a capsule on a kinematic
// body that the physics world moves along with it.
void BM_ChaseStep(benchmark::State& state) {
  gf::Log::setEcho(false);
  gf::World world;
  world.time().fixedDeltaTime = kStep;
  world.addService<gf::PhysicsWorld>();
  auto& nav = world.addService<gf::NavMeshService>();
  for (const Box& b : levelBoxes()) {
    auto& g = world.createObject("Building");
    g.transform().setPosition((b.lo + b.hi) * 0.5f);
    g.addComponent<gf::BoxCollider>()->size = b.hi - b.lo;
  }
  if (!nav.ensureBuilt()) {
    state.SkipWithError("no navigation mesh");
    return;
  }

  std::vector<gf::NavMeshAgent*> agents;
  std::mt19937 rng(11);
  std::uniform_real_distribution<float> coord(-kHalfSize + 2, kHalfSize - 2);
  while (static_cast<int>(agents.size()) < kAgents) {
    const glm::vec3 at(coord(rng), 0, coord(rng));
    // Not inside a building, nor in a yard walled in by them.
    auto way = nav.mesh()->findPath(at, {0, 0, 0});
    if (!way || !way->complete) continue;
    auto& zombie = world.createObject("Zombie");
    zombie.transform().setPosition(at);
    auto* body = zombie.addComponent<gf::CapsuleCollider>();
    body->radius = 0.4f;
    body->height = 1.8f;
    body->center = {0, 0.9f, 0};
    auto* rb = zombie.addComponent<gf::Rigidbody>();
    rb->isKinematic = true;
    rb->useGravity = false;
    auto* agent = zombie.addComponent<gf::NavMeshAgent>();
    // As the zombie template sets it up.
    agent->speed = 4;
    agent->angularSpeed = 200;
    agent->stoppingDistance = 1.2f;
    agent->radius = 0.35f;
    agents.push_back(agent);
  }

  double t = 0;
  auto player = [&t] {
    const float a = static_cast<float>(t) * 0.25f;  // 5 m/s round a 20 m circle
    return glm::vec3(20 * std::cos(a), 0, 20 * std::sin(a));
  };
  // With the argument 1 the player appears to jump 5 m back and forth every
  // step, so that no re-aim can slide the old path and each one is a full
  // search: the cost the game's re-aim throttling keeps away.
  const bool searchEveryStep = state.range(0) == 1;
  int64_t stepCount = 0;
  auto step = [&] {
    glm::vec3 target = player();
    if (searchEveryStep && (++stepCount & 1)) target.x += 5;
    for (auto* a : agents) a->setDestination(target);
    world.step(kStep);
    t += kStep;
  };
  for (int i = 0; i < 100; ++i) step();  // under way
  nav.resetStats();
  for (auto _ : state) step();
  const double steps = static_cast<double>(state.iterations());
  state.counters["searches/step"] = static_cast<double>(nav.stats().pathRequests) / steps;
  state.counters["slides/step"] = static_cast<double>(nav.stats().targetMoves) / steps;
  state.counters["crowd_ms/step"] = nav.stats().crowdSeconds * 1e3 / steps;
  state.counters["search_ms/step"] = nav.stats().pathSeconds * 1e3 / steps;
}
BENCHMARK(BM_ChaseStep)
    ->ArgName("searchEveryStep")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1500)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

}  // namespace

BENCHMARK_MAIN();
