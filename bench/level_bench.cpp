// A level at its busiest: 200 live zombies chasing a player who keeps moving,
// headless. Reports the simulation cost of one second of game time and how it
// splits between the game's own components and the engine's physics,
// navigation and animation.
//
// Three levels: the real gameplay scene (its terrain, spawner and interface,
// with the level's zombie number raised to 200), a flat 200 m square with a
// few walls built from the templates alone, which isolates the zombies, and
// the hunt scene with 50 behaviour-driven enemies of its four kinds, every
// one of them after the player, beside the wave level's figure.
//
// Times are the thread's CPU time, so a busy machine inflates them less. Each
// level has a twin made of the libraries alone (bench/raw: a Detour crowd of
// as many agents on a mesh of the same triangles, Bullet kinematic bodies
// shaped like the zombies, the same walk), stepped second for second beside
// it in the same run; `ratio_to_raw` is the engine's cost over the twin's.

#include "AllComponentTypes.h"
#include "content/Scenes.h"
#include "content/templates/Templates.h"
#include "game/common/WeaponAmmo.h"
#include "game/enemies/Chasing.h"
#include "game/enemies/EnemyAI.h"
#include "game/enemies/EnemyHealth.h"
#include "game/enemies/Health.h"
#include "game/enemies/HealthManager.h"
#include "game/flow/DDOL.h"
#include "game/flow/EnemySpawner.h"
#include "game/flow/Level_Controller.h"
#include "game/flow/NewEnamyController.h"
#include "game/hud/CombatInput.h"
#include "game/weapons/ChangingGun.h"
#include "platform/anim/AnimationService.h"
#include "platform/app/AppServices.h"
#include "platform/app/LocalAdProvider.h"
#include "platform/audio/AudioService.h"
#include "platform/core/Log.h"
#include "platform/core/PrefabLibrary.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/input/InputService.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshService.h"
#include "platform/particles/ParticleService.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/SphereCollider.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiService.h"
#include "raw/RawLevel.h"

#include <benchmark/benchmark.h>
#include <time.h>

#include <glm/trigonometric.hpp>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

double threadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

constexpr int kZombies = 200;
constexpr int kHuntEnemies = 50;
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFramesPerSecond = 60;

// Where the frames' time goes, gathered by marker services placed before,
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
  // Starts, updates and routines ran since the last physics step.
  void afterUpdate() override {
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

// A world with the application's services, the markers round the ones
// measured, a throwaway profile and a player walking a circle.
struct Level {
  Level() : store(gf::PreferenceStore::openInMemory()) {
    gf::setCurrentPrefs(store.get());
    gf::Log::setEcho(false);
    gf::Random::seed(7);
    world.addService<gf::InputService>();
    world.addService<gf::AppServices>();
    world.addService<gf::LocalAdProvider>();
    world.addService<Marker<Mark::First>>(split);
    world.addService<gf::PhysicsWorld>();
    nav = &world.addService<gf::NavMeshService>();
    world.addService<Marker<Mark::AfterNav>>(split);
    world.addService<gf::AnimationService>();
    world.addService<Marker<Mark::Last>>(split);
    world.addService<gf::ParticleService>();
    world.addService<gf::UiService>();
    world.addService<gf::AudioService>();
    world.addService<gf::RenderSettings>();
  }
  ~Level() { gf::setCurrentPrefs(nullptr); }

  void step() {
    walked += walkSpeed * kFrame;
    const float a = walked / walkRadius;
    if (gf::GameObject* p = player.get())
      p->transform().setPosition(centre + glm::vec3(std::cos(a), 0, std::sin(a)) * walkRadius);
    world.step(kFrame);
  }
  void run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * kFramesPerSecond); ++i) step();
  }

  std::unique_ptr<gf::PreferenceStore> store;
  Split split;
  gf::World world;
  gf::NavMeshService* nav = nullptr;
  gf::ObjRef player;
  glm::vec3 centre{0};
  float walkRadius = 15;
  float walkSpeed = 3;
  float walked = 0;
  std::unique_ptr<raw::Level> twin;
};

// The libraries alone doing what this level does now: its static triangles
// as the mesh and the ground, an agent where each walker stands at its
// speed, the same walk round the same centre, and the trigger spheres each
// walker carries.
std::unique_ptr<raw::Level> rawTwin(Level& level, const std::vector<gf::NavMeshAgent*>& walkers) {
  raw::Setup s;
  std::vector<glm::vec3> vertices;
  std::vector<int> indices;
  level.world.service<gf::PhysicsWorld>()->collectStaticTriangles(vertices, indices);
  for (const glm::vec3& v : vertices) s.geometry.vertices.insert(s.geometry.vertices.end(), {v.x, v.y, v.z});
  s.geometry.indices = indices;
  const gf::NavBuildSettings& n = level.nav->settings();
  s.mesh = {n.cellSize,      n.cellHeight,    n.agentHeight,          n.agentRadius,
            n.agentMaxClimb, n.agentMaxSlope, n.regionMinSize,        n.regionMergeSize,
            n.edgeMaxLength, n.edgeMaxError,  n.detailSampleDistance, n.detailSampleMaxError};
  for (gf::NavMeshAgent* a : walkers) {
    const glm::vec3 p = a->transform().position();
    s.agents.push_back({p.x, p.y, p.z, a->speed});
  }
  if (!walkers.empty())
    for (gf::Collider* c : walkers.front()->gameObject().getComponentsInChildren<gf::SphereCollider>())
      if (c->isTrigger)
        s.volumesPerAgent.push_back(
            {static_cast<gf::SphereCollider*>(c)->radius, c->transform().localPosition.y});
  s.centre[0] = level.centre.x;
  s.centre[1] = level.centre.y;
  s.centre[2] = level.centre.z;
  s.walkRadius = level.walkRadius;
  s.walkSpeed = level.walkSpeed;
  s.frameSeconds = kFrame;
  s.fixedSeconds = level.world.time().fixedDeltaTime;
  auto twin = std::make_unique<raw::Level>(s);
  if (!twin->ok()) return nullptr;
  twin->runSeconds(2);  // under way, like the level
  return twin;
}

std::vector<gf::NavMeshAgent*> walkersOf(const gf::World& w) {
  std::vector<gf::NavMeshAgent*> out;
  for (gf::NavMeshAgent* a : w.findObjectsOfType<gf::NavMeshAgent>())
    if (!a->gameObject().compareTag("Player")) out.push_back(a);
  return out;
}

// The gameplay scene of level 40, its spawner creating a wave every frame
// until `zombies` zombies that do not die are in.
std::unique_ptr<Level> playLevel(int zombies) {
  auto level = std::make_unique<Level>();
  gf::World& w = level->world;
  gf::content::registerGameScenes(w);
  w.loadSceneNow("Home");
  level->run(0.5f);  // the first-run set-up writes the profile
  if (gf::game::DDOL* ctx = gf::game::DDOL::Inst.get()) ctx->Selected_Level = 40;
  w.loadSceneNow("Play");
  level->step();  // the spawner starts and takes the level's rhythm
  auto* controller = gf::game::Level_Controller::instace.get();
  auto* spawner = gf::game::EnemySpawner::instance.get();
  if (!controller || !spawner || controller->Zombie_Numbers.size() < 40) return nullptr;
  controller->Zombie_Numbers[39] = zombies;
  spawner->respawnDuration = 0;
  spawner->WaitForMatchStart = true;
  spawner->currentHealth = 1e9f;  // a bench run kills nobody
  level->player = w.find("Player(Clone)");
  if (!level->player) return nullptr;
  level->player->getComponent<gf::game::HealthManager>()->health = 1e9f;
  level->centre = level->player->transform().position();
  level->walkRadius = 6;             // stays in the streets round its start point
  level->run(3 + zombies / 100.0f);  // the spawner's waves all in
  level->twin = rawTwin(*level, walkersOf(w));
  return level;
}

// The hunt scene on level 40, its spawner's own releases stopped and 50
// enemies of its kinds in turn placed at its spawn points and round the
// yard, all having seen the player, none able to die or to kill.
std::unique_ptr<Level> huntLevel() {
  auto level = std::make_unique<Level>();
  gf::World& w = level->world;
  gf::content::registerGameScenes(w);
  w.loadSceneNow("Home");
  level->run(0.5f);
  level->store->setInt("Level", 40);
  w.loadSceneNow("Hunt");
  level->step();
  auto* spawner = w.findObjectOfType<gf::game::NewEnamyController>();
  if (!spawner || spawner->Enamys.empty() || spawner->EnamysPosition.empty()) return nullptr;
  w.stopRoutinesOf(*spawner);
  level->player = w.find("Player(Clone)");
  if (!level->player) return nullptr;
  level->player->getComponent<gf::game::Health>()->health = 1000000000;
  level->centre = level->player->transform().position();
  level->walkRadius = 4;  // round its start point in the courtyard
  for (int i = 0; i < kHuntEnemies; ++i) {
    gf::GameObject* kind = spawner->Enamys[i % spawner->Enamys.size()].get();
    gf::GameObject* point = spawner->EnamysPosition[i % spawner->EnamysPosition.size()].get();
    if (!kind || !point) return nullptr;
    // Spread round each spawn point so they do not start in one heap.
    const float a = glm::radians(47.0f * i);
    const glm::vec3 at =
        point->transform().position() + glm::vec3(std::cos(a), 0, std::sin(a)) * (1.5f + i % 3);
    gf::GameObject* enemy = w.instantiate(*kind, at, {1, 0, 0, 0});
    enemy->getComponent<gf::game::EnemyHealth>()->health = 1000000000;
    enemy->getComponent<gf::game::EnemyAI>()->PlayerVisible = true;
  }
  level->run(3);
  level->twin = rawTwin(*level, walkersOf(w));
  return level;
}

void block(gf::World& w, const char* name, glm::vec3 centre, glm::vec3 size) {
  gf::GameObject& g = w.createObject(name);
  g.transform().setPosition(centre);
  g.addComponent<gf::BoxCollider>()->size = size;
}

// A 200 m square of flat ground with a few walls and blocks, the player in
// the middle and the zombies in rings from 5 to 95 m out.
std::unique_ptr<Level> flatLevel() {
  // What the game's start-up does before any scene: the types the prefabs
  // name and the sounds they play.
  gf::registerAllComponentTypes();
  gf::content::prepareGame();
  auto level = std::make_unique<Level>();
  Level* l = level.get();
  l->store->setFloat("Decrease_Damage", 17);
  l->store->setInt("Sound", 1);
  l->world.registerScene("LevelBench", 0, [l](gf::World& w) {
    block(w, "Ground", {0, -0.5f, 0}, {200, 1, 200});
    for (int i = 0; i < 12; ++i) {
      const float a = glm::radians(30.0f * i);
      block(w, "Wall", {std::cos(a) * 45, 1.5f, std::sin(a) * 45}, {8, 3, 1});
      block(w, "Crate", {std::cos(a + 0.3f) * 25, 0.75f, std::sin(a + 0.3f) * 25}, {2, 1.5f, 2});
    }
    gf::GameObject* zombieTemplate = gf::content::buildZombieTemplate(w);
    gf::GameObject* playerTemplate = gf::content::buildPlayerTemplate(w);
    if (!zombieTemplate || !playerTemplate) {
      std::fprintf(stderr, "level bench: the zombie or player prefab is refused\n");
      std::exit(1);
    }
    gf::GameObject* player = w.instantiate(*playerTemplate, {15, 0, 0}, {1, 0, 0, 0});
    player->getComponent<gf::game::HealthManager>()->health = 1e9f;  // struck all run long, never dies
    l->player = player;
    for (int i = 0; i < kZombies; ++i) {
      const float r = 5 + 90.0f * (i % 20) / 19.0f;
      const float a = glm::radians(360.0f * i / kZombies + 7.0f * (i % 20));
      gf::GameObject* z = w.instantiate(*zombieTemplate, {std::cos(a) * r, 0, std::sin(a) * r}, {1, 0, 0, 0});
      z->getComponent<gf::game::Chasing>()->target = player;
      z->getComponent<gf::game::HealthManager>()->health = 1e9f;
      z->getComponent<gf::NavMeshAgent>()->speed = 1 + 3.0f * (i % 7) / 6.0f;
    }
  });
  l->world.loadSceneNow("LevelBench");
  l->run(2);  // let the crowd get going
  level->twin = std::make_unique<raw::Level>(raw::flatLevel(kZombies));
  level->twin->runSeconds(2);
  return level;
}

// The flat level with the player holding the rifle's trigger down the whole
// run, through the combat HUD's controls as a player's mouse would: rays,
// hit effects, casings, the muzzle flash and the arms' recoil on top of the
// crowd.
std::unique_ptr<Level> flatLevelFiringRifle() {
  auto level = flatLevel();
  gf::World& w = level->world;
  gf::GameObject& canvas = w.createObject("UI");
  canvas.addComponent<gf::RectTransform>()->stretchToParent();
  canvas.addComponent<gf::Canvas>();
  if (!gf::PrefabLibrary::spawn(w, "CombatHud", &canvas)) return nullptr;
  auto* switcher = w.findObjectOfType<gf::game::ChangingGun>();
  if (!switcher) return nullptr;
  switcher->lockedButtonNames.clear();  // the bench's profile owns no rifle
  switcher->ChangeGunManually("3");
  level->run(1.5f);
  gf::GameObject* rifle = w.find("Player(Clone)/FirstPersonCharacter/WeaponHolder/AKM");
  if (!rifle || !rifle->activeSelf()) return nullptr;
  rifle->getComponent<gf::game::WeaponAmmo>()->Magazine = 1000000;  // a bench run never runs dry
  w.service<gf::InputService>()->hold("Fire");
  level->run(1);
  return level;
}

// One iteration is one second of game time.
void measure(benchmark::State& state, Level* level) {
  if (!level) {
    state.SkipWithError("the level could not be set up (see the debug log)");
    return;
  }
  Split total;
  double wall = 0, cpu = 0, rawCpu = 0;
  int64_t requests = 0;
  for (auto _ : state) {
    level->split = {};
    const gf::NavStats before = level->nav->stats();
    const auto t0 = Clock::now();
    const double c0 = threadSeconds();
    level->run(1);
    const double seconds = Split::since(t0);
    const double cpuSeconds = threadSeconds() - c0;
    // The twin's second, paired with this one so the machine's load cancels.
    if (level->twin) {
      const double r0 = threadSeconds();
      level->twin->runSeconds(1);
      rawCpu += threadSeconds() - r0;
    }
    cpu += cpuSeconds;
    // Path searches happen inside the zombies' updates; they are navigation.
    const double search = level->nav->stats().pathSeconds - before.pathSeconds;
    total.game += level->split.game - search;
    total.nav += level->split.nav + search;
    total.physics += level->split.physics;
    total.anim += level->split.anim;
    requests += level->nav->stats().pathRequests - before.pathRequests;
    wall += seconds;
    state.SetIterationTime(cpuSeconds);
  }
  if (level->twin && rawCpu > 0) {
    state.counters["raw_ms_per_s"] = 1e3 * rawCpu / static_cast<double>(state.iterations());
    state.counters["ratio_to_raw"] = cpu / rawCpu;
    state.counters["raw_agents_on_mesh"] = level->twin->agentsOnMesh();
  }
  state.counters["game_share_%"] = 100 * total.game / wall;
  state.counters["physics_share_%"] = 100 * total.physics / wall;
  state.counters["nav_share_%"] = 100 * total.nav / wall;
  state.counters["anim_share_%"] = 100 * total.anim / wall;
  state.counters["path_requests_per_s"] = static_cast<double>(requests) / state.iterations();
  int zombies = 0, near = 0, striking = 0;
  for (gf::game::Chasing* z : level->world.findObjectsOfType<gf::game::Chasing>()) {
    ++zombies;
    near += z->GetActualDistanceFromTarget() <= 20;
    striking += z->isAttacking;
  }
  if (zombies > 0) {
    state.counters["zombies"] = zombies;
    state.counters["zombies_within_20m"] = near;
    state.counters["zombies_striking"] = striking;
  }
  int enemies = 0, enemiesNear = 0;
  const gf::GameObject* player = level->player.get();
  for (gf::game::EnemyAI* e : level->world.findObjectsOfType<gf::game::EnemyAI>()) {
    ++enemies;
    if (player) enemiesNear += glm::distance(e->transform().position(), player->transform().position()) <= 20;
  }
  if (enemies > 0) {
    state.counters["enemies"] = enemies;
    state.counters["enemies_within_20m"] = enemiesNear;
  }
  if (auto* input = level->world.findObjectOfType<gf::game::CombatInput>())
    state.counters["shots"] = input->shotsRequested;
}

void BM_PlaySceneWith200Zombies(benchmark::State& state) {
  static std::unique_ptr<Level> level = playLevel(kZombies);
  measure(state, level.get());
}

// The goal: under 100 ms of CPU per game second.
void BM_PlaySceneWith400Zombies(benchmark::State& state) {
  static std::unique_ptr<Level> level = playLevel(2 * kZombies);
  measure(state, level.get());
}

void BM_HuntSceneWith50Enemies(benchmark::State& state) {
  static std::unique_ptr<Level> level = huntLevel();
  measure(state, level.get());
}

void BM_FlatLevelWith200Zombies(benchmark::State& state) {
  static std::unique_ptr<Level> level = flatLevel();
  measure(state, level.get());
}

void BM_FlatLevelWith200ZombiesFiringRifle(benchmark::State& state) {
  static std::unique_ptr<Level> level = flatLevelFiringRifle();
  measure(state, level.get());
}

// The median of the repetitions is the figure to read.
BENCHMARK(BM_PlaySceneWith200Zombies)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_PlaySceneWith400Zombies)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
// The level of the second kind, read beside the wave level above.
BENCHMARK(BM_HuntSceneWith50Enemies)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_FlatLevelWith200Zombies)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_FlatLevelWith200ZombiesFiringRifle)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
