// Cost of the sound library at start-up and of the audio service's frame
// work with many playing sources. Each benchmark repeats five times; read the
// median rows.
#include <benchmark/benchmark.h>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioService.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/audio/SoundRecipes.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"

namespace {

// Every library sound built from nothing, as at the first request of each.
void BM_SynthesiseEverySound(benchmark::State& state) {
  using namespace gf::synth::recipes;
  for (auto _ : state) {
    size_t frames = 0;
    for (Gun g : {Gun::Pistol, Gun::Shotgun, Gun::Rifle, Gun::Smg, Gun::Sniper, Gun::MachineGun})
      frames += shot(g).size();
    for (auto fn : {dryClick,  magazineOut, magazineIn,    bolt,    slide,       pump,         shellInsert,
                    explosion, knifeSwing,  jump,          landing, zombieGroan, zombieStrike, zombieDeath,
                    uiClick,   popupOpen,   levelComplete, beep,    prepareCue,  fightCue,     musicLoop})
      frames += fn().size();
    frames += footstep(false).size() + footstep(true).size();
    benchmark::DoNotOptimize(frames);
  }
}
BENCHMARK(BM_SynthesiseEverySound)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

// One frame of the service: 3D mix and timing of N sources around a listener.
void BM_ServiceFrame(benchmark::State& state) {
  gf::World world;
  world.addService<gf::AudioService>();
  world.createObject("Camera").addComponent<gf::AudioListener>();
  auto clip = gf::SoundLibrary::get("zombie.groan");
  for (int i = 0; i < state.range(0); ++i) {
    auto& g = world.createObject("Zombie");
    g.transform().setPosition({float(i % 20) * 3.f, 0, float(i / 20) * 3.f});
    auto* s = g.addComponent<gf::AudioSource>();
    s->clip = clip;
    s->loop = true;
    s->spatialBlend = 1;
    s->play();
  }
  for (auto _ : state) world.step(0.02f);
}
BENCHMARK(BM_ServiceFrame)
    ->Arg(50)
    ->Arg(200)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
