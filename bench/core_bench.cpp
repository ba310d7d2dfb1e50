// Frame-loop costs of the runtime itself: dispatching updates to many
// components and resuming many waiting routines.
#include <benchmark/benchmark.h>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace {

class Ticker : public gf::Component {
  GF_COMPONENT(Ticker, gf::Component)
 public:
  int ticks = 0;
  void update() override { ++ticks; }
};

class Waiter : public gf::Component {
  GF_COMPONENT(Waiter, gf::Component)
 public:
  int laps = 0;
  gf::Routine loop() {
    for (;;) {
      ++laps;
      co_await gf::NextFrame{};
    }
  }
};

// Per-component cost of one frame's update dispatch; the frame's fixed work
// is amortised over 10,000 components.
void BM_UpdateDispatch(benchmark::State& state) {
  gf::Log::setEcho(false);
  gf::World world;
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) world.createObject("T").addComponent<Ticker>();
  world.time().fixedDeltaTime = 1e9f;  // no physics steps: measure the update path only
  world.step(1.f / 60.f);
  for (auto _ : state) world.step(1.f / 60.f);
  state.SetItemsProcessed(state.iterations() * n);
  state.counters["ns_per_component"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * n, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_UpdateDispatch)->Arg(10000)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();

// One frame resuming 10,000 routines that each wait for the next frame.
void BM_ResumeRoutines(benchmark::State& state) {
  gf::Log::setEcho(false);
  gf::World world;
  const int n = static_cast<int>(state.range(0));
  auto& host = world.createObject("Hosts");
  for (int i = 0; i < n; ++i) {
    auto* w = host.addComponent<Waiter>();
    w->startRoutine(w->loop());
  }
  world.time().fixedDeltaTime = 1e9f;
  world.step(1.f / 60.f);
  for (auto _ : state) world.step(1.f / 60.f);
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_ResumeRoutines)->Arg(10000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

}  // namespace

BENCHMARK_MAIN();
