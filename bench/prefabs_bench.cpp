// Cost of the designer's prefabs: reading and checking every shipped file at
// start-up (target: under 50 ms), and building a scene's templates from the
// checked trees. Repeats five times; read the median rows.
#include <benchmark/benchmark.h>

#include "AllComponentTypes.h"
#include "game/audio/GameSounds.h"
#include "platform/core/AssetRoot.h"
#include "platform/core/PrefabLibrary.h"
#include "platform/core/World.h"
#include "platform/render/ModelDef.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

void prepare() {
  gf::registerAllComponentTypes();
  gf::game::registerGameSounds();
}

void BM_LoadAndCheckEveryPrefab(benchmark::State& state) {
  prepare();
  const std::string models = (gf::assetRoot() / "render" / "models").string();
  for (auto _ : state) {
    // From cold, as at start-up: the models the prefabs name are read again.
    gf::ModelLibrary::setDirectory(models);
    std::vector<std::string> errors;
    if (!gf::PrefabLibrary::loadAll(errors)) {
      for (const auto& e : errors) std::fprintf(stderr, "%s\n", e.c_str());
      state.SkipWithError("a shipped prefab is refused");
      return;
    }
  }
  state.counters["prefabs"] = static_cast<double>(gf::PrefabLibrary::names().size());
}
BENCHMARK(BM_LoadAndCheckEveryPrefab)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

// What a gameplay scene pays for its templates: every shipped prefab built
// once, then thrown away with the world.
void BM_BuildEveryTemplate(benchmark::State& state) {
  prepare();
  std::vector<std::string> errors;
  gf::PrefabLibrary::loadAll(errors);
  for (auto _ : state) {
    gf::World world;
    for (const std::string& name : gf::PrefabLibrary::names())
      benchmark::DoNotOptimize(gf::PrefabLibrary::buildTemplate(world, name));
  }
}
BENCHMARK(BM_BuildEveryTemplate)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
