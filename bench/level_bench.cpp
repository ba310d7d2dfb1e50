// A level at its busiest: 200 live zombies chasing a player who keeps moving,
// headless. Reports the simulation cost of one second of game time and how it
// splits between the game's own components and the engine's physics,
// navigation and animation.

#include "content/templates/Templates.h"
#include "game/enemies/Chasing.h"
#include "game/enemies/HealthManager.h"
#include "platform/anim/AnimationService.h"
#include "platform/audio/AudioService.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshService.h"
#include "platform/particles/ParticleService.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/prefs/PreferenceStore.h"

#include <benchmark/benchmark.h>

#include <glm/trigonometric.hpp>

#include <chrono>
#include <cmath>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kZombies = 200;
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFramesPerSecond = 60;

// Where one frame's time goes, gathered by marker services placed before,
// between and after the engine services (they run their hooks in the order
// they were added).
struct Split {
  double game = 0, physics = 0, nav = 0, anim = 0;
  Clock::time_point last, started;
  static double since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }
};

enum class Mark { First, AfterNav, Last };

template <Mark M>
class Marker : public gf::Service {
 public:
  Marker(gf::World& w, Split& s) : gf::Service(w), s_(s) {}
  void beforeFrame() override {
    if (M == Mark::Last) s_.last = Clock::now();
  }
  // Components' fixedUpdate run just before the services' beforeFixedStep.
  void beforeFixedStep(float) override {
    if (M == Mark::First) {
      s_.game += Split::since(s_.last);
      s_.started = Clock::now();
    }
  }
  void fixedStep(float) override {
    if (M == Mark::Last) {
      s_.physics += Split::since(s_.started);
      s_.last = Clock::now();
    }
  }
  void afterUpdate() override {
    // Starts, updates and routines ran since the last physics step.
    if (M == Mark::First) {
      s_.game += Split::since(s_.last);
      s_.started = Clock::now();
    } else if (M == Mark::AfterNav) {
      s_.nav += Split::since(s_.started);
      s_.started = Clock::now();
    } else {
      s_.anim += Split::since(s_.started);
    }
  }

 private:
  Split& s_;
};

// A 200 m square of flat ground with a few walls and blocks, the player in
// the middle and the zombies in rings from 5 to 95 m out.
struct Level {
  Level() : store(gf::PreferenceStore::openInMemory()) {
    gf::setCurrentPrefs(store.get());
    gf::Log::setEcho(false);
    gf::Random::seed(7);
    store->setFloat("Decrease_Damage", 17);
    store->setInt("Sound", 1);
    world.addService<Marker<Mark::First>>(split);
    world.addService<gf::PhysicsWorld>();
    nav = &world.addService<gf::NavMeshService>();
    world.addService<Marker<Mark::AfterNav>>(split);
    world.addService<gf::AnimationService>();
    world.addService<gf::ParticleService>();
    world.addService<gf::AudioService>();
    world.addService<Marker<Mark::Last>>(split);
    world.registerScene("LevelBench", 0, [this](gf::World& w) { build(w); });
    world.loadSceneNow("LevelBench");
    for (int i = 0; i < 2 * kFramesPerSecond; ++i) step();  // let the crowd get going
  }
  ~Level() { gf::setCurrentPrefs(nullptr); }

  void block(gf::World& w, const char* name, glm::vec3 centre, glm::vec3 size) {
    gf::GameObject& g = w.createObject(name);
    g.transform().setPosition(centre);
    g.addComponent<gf::BoxCollider>()->size = size;
  }

  void build(gf::World& w) {
    block(w, "Ground", {0, -0.5f, 0}, {200, 1, 200});
    for (int i = 0; i < 12; ++i) {
      const float a = glm::radians(30.0f * i);
      block(w, "Wall", {std::cos(a) * 45, 1.5f, std::sin(a) * 45}, {8, 3, 1});
      block(w, "Crate", {std::cos(a + 0.3f) * 25, 0.75f, std::sin(a + 0.3f) * 25}, {2, 1.5f, 2});
    }
    gf::GameObject& zombieTemplate = gf::content::buildZombieTemplate(w);
    gf::GameObject& playerTemplate = gf::content::buildPlayerTemplate(w);
    player = w.instantiate(playerTemplate, {0, 0, 0}, {1, 0, 0, 0});
    player->getComponent<gf::game::HealthManager>()->health = 1e9f;  // struck all run long, never dies
    for (int i = 0; i < kZombies; ++i) {
      const float r = 5 + 90.0f * (i % 20) / 19.0f;
      const float a = glm::radians(360.0f * i / kZombies + 7.0f * (i % 20));
      gf::GameObject* z = w.instantiate(zombieTemplate, {std::cos(a) * r, 0, std::sin(a) * r}, {1, 0, 0, 0});
      z->getComponent<gf::game::Chasing>()->target = player;
      z->getComponent<gf::game::HealthManager>()->health = 1e9f;
      z->getComponent<gf::NavMeshAgent>()->speed = 1 + 3.0f * (i % 7) / 6.0f;
    }
  }

  // The player walks a circle of 15 m at 3 m/s.
  void step() {
    walked += 3 * kFrame;
    const float a = walked / 15;
    player->transform().setPosition({std::cos(a) * 15, 0, std::sin(a) * 15});
    world.step(kFrame);
  }

  std::unique_ptr<gf::PreferenceStore> store;
  Split split;
  gf::World world;
  gf::NavMeshService* nav = nullptr;
  gf::GameObject* player = nullptr;
  float walked = 0;
};

void BM_LevelWith200Zombies(benchmark::State& state) {
  static Level level;
  Split total;
  double wall = 0;
  int64_t requests = 0;
  for (auto _ : state) {
    level.split = {};
    const gf::NavStats before = level.nav->stats();
    const auto t0 = Clock::now();
    for (int i = 0; i < kFramesPerSecond; ++i) level.step();
    const double seconds = Split::since(t0);
    // Path searches happen inside the zombies' updates; they are navigation.
    const double search = level.nav->stats().pathSeconds - before.pathSeconds;
    level.split.game -= search;
    level.split.nav += search;
    requests += level.nav->stats().pathRequests - before.pathRequests;
    total.game += level.split.game;
    total.physics += level.split.physics;
    total.nav += level.split.nav;
    total.anim += level.split.anim;
    wall += seconds;
    state.SetIterationTime(seconds);
  }
  state.counters["game_share_%"] = 100 * total.game / wall;
  state.counters["physics_share_%"] = 100 * total.physics / wall;
  state.counters["nav_share_%"] = 100 * total.nav / wall;
  state.counters["anim_share_%"] = 100 * total.anim / wall;
  state.counters["path_requests_per_s"] = static_cast<double>(requests) / state.iterations();
  int near = 0, striking = 0;
  for (gf::game::Chasing* z : level.world.findObjectsOfType<gf::game::Chasing>()) {
    near += z->GetActualDistanceFromTarget() <= 20;
    striking += z->isAttacking;
  }
  state.counters["zombies_within_20m"] = near;
  state.counters["zombies_striking"] = striking;
}

// One iteration is one second of game time; the median of the repetitions is
// the figure to read.
BENCHMARK(BM_LevelWith200Zombies)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
