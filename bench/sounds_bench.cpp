// Cost of the game's sounds at start-up. Repeats five times; read the median
// rows.
#include <benchmark/benchmark.h>

#include "game/audio/SoundRecipes.h"

namespace {

// Every game sound built from nothing, as at the first request of each.
void BM_SynthesiseEverySound(benchmark::State& state) {
  using namespace gf::game::recipes;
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

}  // namespace

BENCHMARK_MAIN();
