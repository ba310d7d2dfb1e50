// Cost of the audio service's frame work with many playing sources. Each
// benchmark repeats five times; read the median rows. (The game's own sounds
// are measured in sounds_bench.)
#include <benchmark/benchmark.h>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioService.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundParts.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"

#include <memory>

namespace {

// One frame of the service: 3D mix and timing of N sources around a listener.
void BM_ServiceFrame(benchmark::State& state) {
  gf::World world;
  world.addService<gf::AudioService>();
  world.createObject("Camera").addComponent<gf::AudioListener>();
  // A looping mono clip of 1.7 s; what it sounds like costs the service nothing.
  auto clip = std::make_shared<gf::AudioClip>(
      "hum", 1,
      gf::synth::sawPad(
          1.7f, {110.f}, 5, [](float) { return 800.f; }, [](float) { return 0.5f; }));
  for (int i = 0; i < state.range(0); ++i) {
    auto& g = world.createObject("Source");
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
