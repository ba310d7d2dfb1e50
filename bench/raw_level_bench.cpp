// The libraries alone doing a level's work: a Detour crowd of 200 and of 400
// agents chasing a walking target on the flat level's mesh, each agent on a
// Bullet kinematic body shaped like a zombie, and the physics benchmark's
// kinematic bodies stepped by Bullet. These are the floors the level and
// physics benchmarks print their ratios against; read the median rows.
#include "raw/RawLevel.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

// One iteration is one second of game time.
void BM_RawCrowdAndBodies(benchmark::State& state) {
  raw::Level level(raw::flatLevel(static_cast<int>(state.range(0))));
  if (!level.ok()) {
    state.SkipWithError("the raw level could not be built");
    return;
  }
  level.runSeconds(2);  // under way, as the level bench starts its crowd
  for (auto _ : state) {
    const auto t0 = Clock::now();
    level.runSeconds(1);
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - t0).count());
  }
  state.counters["agents_on_mesh"] = level.agentsOnMesh();
  state.counters["agents_within_20m"] = level.agentsWithin(20);
}
BENCHMARK(BM_RawCrowdAndBodies)
    ->ArgName("agents")
    ->Arg(200)
    ->Arg(400)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_RawKinematicBodies(benchmark::State& state) {
  raw::KinematicBodies bodies(static_cast<int>(state.range(0)), state.range(1) != 0);
  for (auto _ : state) bodies.step();
}
BENCHMARK(BM_RawKinematicBodies)
    ->ArgNames({"bodies", "zombieShaped"})
    ->Args({200, 0})
    ->Args({200, 1})
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
