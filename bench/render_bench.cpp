// The renderer drawing offscreen at 1280×720 a dusk scene shaped like the
// sandbox: a shadowed sun over a height-field terrain, point lights, fire
// particles, a UI panel with text, and 100 animated figures walking rings in
// view. (This file links the render library and, for the zombies' looks,
// the game's rules; it builds the scene itself from the same models and
// builders.) Run under Mesa's software renderer with LP_NUM_THREADS=4.
// Counters:
//   fps       frames per second of the whole frame: posing, draw lists, GPU
//             work waited for
//   buildMs   CPU milliseconds per frame gathering the draw lists
//   drawMs    milliseconds per frame issuing the whole draw (lists, uniforms,
//             calls; on a software driver also its vertex work on this thread)
// GF_RENDER_BENCH_SHOT=file.png saves one frame for looking.
#include <benchmark/benchmark.h>

#include <glm/trigonometric.hpp>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/enemies/ZombieLook.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/particles/ParticleService.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ModelDef.h"
#include "platform/render/ModelRenderer.h"
#include "platform/render/ParticleLook.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiService.h"

namespace {

constexpr int kFigures = 100;
constexpr float kFrame = 1.f / 60.f;

float ground(float x, float z) {
  const float d = std::sqrt(x * x + z * z);
  return std::clamp((d - 14.f) / 20.f, 0.f, 1.f) * (1.6f * std::sin(x * 0.11f) * std::cos(z * 0.09f) + 1.5f);
}

struct Walker {
  gf::Transform* transform;
  float radius, angle, speed;
};

// Which zombies walk the rings: today's model alone, or today's dressed by
// the game's ZombieLook beside the model as it was before the look and feel
// work (bench/fixtures/zombie_before.json, the old model kept only for this
// comparison), one crowd shown at a time.
enum class Crowds { Today, DressedAndBefore };

// The wave zombie's look settings, as the game's prefab gives them.
void dress(gf::GameObject& figure) {
  static const nlohmann::ordered_json look = [] {
    std::ifstream in(std::string(GF_BENCH_ASSETS) + "/prefabs/Zombie.json");
    return nlohmann::ordered_json::parse(in, nullptr, false)["components"]["ZombieLook"];
  }();
  auto* z = figure.addComponent<gf::game::ZombieLook>();
  if (!look.is_object()) return;
  z->skinTones = look.value("skinTones", "");
  z->shirtColors = look.value("shirtColors", "");
  z->trouserColors = look.value("trouserColors", "");
  z->limpChance = look.value("limpChance", 0.f);
  z->shambleChance = look.value("shambleChance", 0.f);
  if (look.contains("heightRange")) z->heightRange = {look["heightRange"][0], look["heightRange"][1]};
  if (look.contains("buildRange")) z->buildRange = {look["buildRange"][0], look["buildRange"][1]};
}

struct CrowdScene {
  explicit CrowdScene(bool withRenderer, Crowds crowds = Crowds::Today) : crowds(crowds) {
    gf::Log::setEcho(false);
    world.addService<gf::RenderSettings>();
    world.addService<gf::UiService>();
    world.addService<gf::ParticleService>();
    if (withRenderer) {
      gf::RendererOptions o;
      o.offscreen = true;
      renderer = &world.addService<gf::Renderer>(o);
    }
    build();
    for (int i = 0; i < 90; ++i) step();  // fire and smoke fill up
  }

  void build() {
    auto& rs = *world.service<gf::RenderSettings>();
    rs.fogColor = {0.22f, 0.19f, 0.28f, 1};
    rs.fogDensity = 0.022f;

    gf::GameObject& sun = world.createObject("Sun");
    sun.transform().setEulerAngles({22, -60, 0});
    auto* l = sun.addComponent<gf::Light>();
    l->lightType = gf::LightType::Directional;
    l->color = {1, 0.58f, 0.34f, 1};
    l->intensity = 0.9f;
    l->shadows = true;

    gf::meshes::HeightField f;
    f.columns = f.rows = 61;
    f.cellSize = 2;
    for (int z = 0; z < f.rows; ++z)
      for (int x = 0; x < f.columns; ++x) f.heights.push_back(ground(x * 2.f - 60, z * 2.f - 60));
    gf::GameObject& terrain = world.createObject("Terrain");
    terrain.transform().localPosition = {-60, 0, -60};
    auto* tr = terrain.addComponent<gf::MeshRenderer>();
    tr->mesh = gf::meshes::terrain(f, [](float h, float) {
      return gf::Color{0.16f + 0.05f * h, 0.2f, 0.12f, 1};
    });
    tr->castShadows = false;

    for (int i = 0; i < 6; ++i) {
      gf::GameObject& lamp = world.createObject("Lamp");
      const float a = glm::radians(60.f * static_cast<float>(i));
      lamp.transform().localPosition = {9 * std::sin(a), 3.3f, 9 * std::cos(a)};
      auto* pl = lamp.addComponent<gf::Light>();
      pl->color = {0.55f, 0.7f, 1, 1};
      pl->intensity = 1.6f;
      pl->range = 11;
    }

    gf::GameObject& fire = world.createObject("Fire");
    fire.transform().localPosition = {0, 1, 0};
    fire.transform().setEulerAngles({-90, 0, 0});
    auto* ps = fire.addComponent<gf::ParticleSystem>();
    ps->startColor = {1, 0.5f, 0.12f, 0.9f};
    ps->startSize = 0.45f;
    ps->startSpeed = 1.4f;
    ps->startLifetime = 0.9f;
    ps->emissionRate = 45;
    ps->randomSeed = 7;
    fire.addComponent<gf::ParticleLook>()->blend = gf::ParticleBlend::Additive;

    auto zombie = gf::ModelLibrary::get("zombie");
    if (crowds == Crowds::DressedAndBefore) {
      std::string why;
      before = gf::ModelDef::load(std::string(GF_BENCH_FIXTURES) + "/zombie_before.json", why);
      if (!before) gf::Log::errorf("the old zombie model is refused: {}", why);
      crowd(zombie, "Today", true);
      crowd(before, "Before", false);
    } else {
      crowd(zombie, "Today", false);
    }
    buildCameraAndUi();
  }

  // 100 figures walking rings under one parent, so the whole crowd can be
  // shown or hidden at once.
  void crowd(const std::shared_ptr<gf::ModelDef>& model, const char* name, bool dressed) {
    gf::GameObject& parent = world.createObject(name);
    parents.push_back(&parent);
    int placed = 0;
    for (int ring = 0; placed < kFigures; ++ring) {
      const float radius = 4.f + 2.2f * static_cast<float>(ring);
      const int perRing = std::max(3, static_cast<int>(radius * 1.6f));
      for (int k = 0; k < perRing && placed < kFigures; ++k, ++placed) {
        gf::GameObject& g = world.createObject("Figure", &parent);
        auto* m = g.addComponent<gf::ModelRenderer>();
        m->model = model;
        if (dressed) dress(g);
        m->state = ring % 3 == 2 ? "Run" : "Walk";
        m->cycleSeconds = ring % 3 == 2 ? 0.7f : 1.3f;
        walkers.push_back({&g.transform(), radius,
                           360.f * static_cast<float>(k) / static_cast<float>(perRing),
                           ring % 2 == 0 ? 1.1f : -1.1f});
      }
    }
  }

  void buildCameraAndUi() {
    // The viewer stands back far enough to have the whole crowd in view.
    gf::GameObject& cam = world.createObject("Camera");
    cam.transform().localPosition = {0, 9, -34};
    cam.transform().lookAt({0, 0, 0});
    auto* c = cam.addComponent<gf::Camera>();
    c->isMain = true;
    c->fieldOfView = 62;

    gf::GameObject& ui = world.createObject("UI");
    ui.addComponent<gf::RectTransform>();
    ui.addComponent<gf::Canvas>();
    gf::GameObject& panel = world.createObject("Panel", &ui);
    auto* rt = panel.addComponent<gf::RectTransform>();
    rt->anchorMin = rt->anchorMax = rt->pivot = {0, 1};
    rt->anchoredPosition = {20, -20};
    rt->sizeDelta = {300, 120};
    auto* img = panel.addComponent<gf::Image>();
    img->sprite = gf::Sprite::make("panel");
    img->sprite->cornerRadius = 14;
    img->color = {0.07f, 0.08f, 0.11f, 0.86f};
    gf::GameObject& label = world.createObject("Label", &panel);
    label.addComponent<gf::RectTransform>()->stretchToParent();
    label.addComponent<gf::Text>()->text = "100 figures at dusk";
  }

  void step() {
    for (Walker& w : walkers) {
      w.angle += glm::degrees(w.speed / w.radius * kFrame);
      const float a = glm::radians(w.angle);
      const glm::vec3 p(std::sin(a) * w.radius, 0, std::cos(a) * w.radius);
      w.transform->setPosition({p.x, ground(p.x, p.z), p.z});
      w.transform->setForward(glm::vec3(std::cos(a), 0, -std::sin(a)) * (w.speed >= 0 ? 1.f : -1.f));
    }
    world.step(kFrame);
  }

  // Shows one crowd (by its order of building) and hides the others.
  void show(size_t which) {
    for (size_t i = 0; i < parents.size(); ++i) parents[i]->setActive(i == which);
  }

  gf::World world;
  gf::Renderer* renderer = nullptr;
  Crowds crowds;
  std::shared_ptr<gf::ModelDef> before;
  std::vector<gf::GameObject*> parents;
  std::vector<Walker> walkers;
};

bool looksDrawn(gf::Renderer& r) {
  std::vector<unsigned char> px;
  int w = 0, h = 0;
  if (!r.readPixels(px, w, h) || px.empty()) return false;
  int lo = 255, hi = 0;
  for (size_t i = 0; i + 2 < px.size(); i += 4 * 97) {
    const int l = (px[i] * 3 + px[i + 1] * 6 + px[i + 2]) / 10;
    lo = std::min(lo, l);
    hi = std::max(hi, l);
  }
  return hi - lo > 40;
}

void BM_CrowdFrame(benchmark::State& state) {
  CrowdScene scene(true);
  if (!scene.renderer->ok()) {
    state.SkipWithError(("no offscreen GL context: " + scene.renderer->error()).c_str());
    return;
  }
  if (!looksDrawn(*scene.renderer)) {
    state.SkipWithError("the frame came out blank");
    return;
  }
  if (const char* shot = std::getenv("GF_RENDER_BENCH_SHOT")) {
    std::string why;
    if (!scene.renderer->screenshot(shot, why)) state.SkipWithError(why.c_str());
  }
  double buildMs = 0, drawMs = 0;
  for (auto _ : state) {
    scene.step();
    scene.renderer->finish();
    buildMs += scene.renderer->stats().buildMs;
    drawMs += scene.renderer->stats().frameMs;
  }
  const auto& s = scene.renderer->stats();
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  const double n = static_cast<double>(std::max<int64_t>(state.iterations(), 1));
  state.counters["buildMs"] = buildMs / n;
  state.counters["drawMs"] = drawMs / n;
  state.counters["drawCalls"] = s.drawCalls;
  state.counters["instances"] = s.instances;
  state.counters["particles"] = s.particles;
}
BENCHMARK(BM_CrowdFrame)->Unit(benchmark::kMillisecond)->MinTime(3)->UseRealTime();

// Today's dressed zombies against the zombies as they were, in the same run
// and interleaved in short blocks so the machine's load falls on both alike.
// Counters: todayMs and beforeMs, the mean frame of each crowd; ratio, today's
// frame rate over before's (1 or more: today's crowd is no slower).
void BM_CrowdTodayAgainstBefore(benchmark::State& state) {
  CrowdScene scene(true, Crowds::DressedAndBefore);
  if (!scene.renderer->ok()) {
    state.SkipWithError(("no offscreen GL context: " + scene.renderer->error()).c_str());
    return;
  }
  if (!scene.before) {
    state.SkipWithError("the old zombie model could not be read");
    return;
  }
  if (const char* shot = std::getenv("GF_RENDER_BENCH_SHOT")) {
    for (size_t which : {0u, 1u}) {
      scene.show(which);
      scene.step();
      std::string why;
      const std::string file = std::string(shot) + (which == 0 ? ".today.png" : ".before.png");
      if (!scene.renderer->screenshot(file, why)) state.SkipWithError(why.c_str());
    }
  }
  constexpr int kBlock = 10;
  double seconds[2] = {0, 0};
  int64_t frames[2] = {0, 0};
  int drawCalls[2] = {0, 0};
  int instances[2] = {0, 0};
  size_t which = 0;
  int inBlock = 0;
  scene.show(which);
  scene.step();  // the first frame of a crowd after a switch is not timed
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    scene.step();
    scene.renderer->finish();
    seconds[which] += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    ++frames[which];
    drawCalls[which] = scene.renderer->stats().drawCalls;
    instances[which] = scene.renderer->stats().instances;
    if (++inBlock == kBlock) {
      inBlock = 0;
      which = 1 - which;
      state.PauseTiming();
      scene.show(which);
      scene.step();
      scene.renderer->finish();
      state.ResumeTiming();
    }
  }
  const double today = seconds[0] / double(std::max<int64_t>(frames[0], 1));
  const double before = seconds[1] / double(std::max<int64_t>(frames[1], 1));
  state.counters["todayMs"] = today * 1000;
  state.counters["beforeMs"] = before * 1000;
  state.counters["ratio"] = today > 0 ? before / today : 0;
  state.counters["todayDrawCalls"] = drawCalls[0];
  state.counters["beforeDrawCalls"] = drawCalls[1];
  state.counters["todayInstances"] = instances[0];
  state.counters["beforeInstances"] = instances[1];
}
BENCHMARK(BM_CrowdTodayAgainstBefore)->Unit(benchmark::kMillisecond)->MinTime(6)->UseRealTime();

// The CPU side alone, without a GL context: every mesh and model part of the
// crowd gathered into instanced batches.
void BM_CrowdDrawLists(benchmark::State& state) {
  CrowdScene scene(false);
  gf::DrawList list;
  for (auto _ : state) {
    list.build(scene.world, {0, 9, -34}, 16);
    benchmark::DoNotOptimize(list.instanceCount);
  }
  state.counters["instances"] = list.instanceCount;
  state.counters["batches"] = static_cast<double>(list.batches.size());
}
BENCHMARK(BM_CrowdDrawLists)->Unit(benchmark::kMicrosecond);

// A frame without drawing: walking the figures, posing them from their pose
// tables, the fire.
void BM_CrowdSimulation(benchmark::State& state) {
  CrowdScene scene(false);
  for (auto _ : state) scene.step();
}
BENCHMARK(BM_CrowdSimulation)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
