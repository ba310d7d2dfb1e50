// Preference store throughput on a real file, with the same crash-safe
// settings the game runs with. Each benchmark repeats five times; read the
// median rows.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/prefs/PreferenceStore.h"

namespace {
namespace fs = std::filesystem;

// Owns a fresh temporary directory and the store opened inside it, so every benchmark call works
// on its own profile. store() is null when opening failed, and callers must test it before the
// first read or write.
class ScratchProfile {
 public:
  ScratchProfile() {
    std::string pattern = (fs::temp_directory_path() / "gf_prefs_bench_XXXXXX").string();
    // mkdtemp replaces the six trailing X characters in place, so it needs the string's writable
    // buffer, and pattern holds the real path only after the call.
    if (::mkdtemp(pattern.data())) dir_ = pattern;
    std::string error;
    store_ = gf::PreferenceStore::open(dir_, error);
    if (!store_) gf::Log::error(error);
  }
  ~ScratchProfile() {
    // The store is closed before its directory is deleted, so its files do not vanish beneath it.
    // The error_code form of remove_all reports failure without throwing out of the destructor.
    store_.reset();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  gf::PreferenceStore* store() { return store_.get(); }
  const fs::path& dir() const { return dir_; }

 private:
  fs::path dir_;
  std::unique_ptr<gf::PreferenceStore> store_;
};

// Keys shaped like the game's: a fixed text joined to a gun number or slot.
std::vector<std::string> gameLikeKeys() {
  std::vector<std::string> keys = {"Doller", "LIFE", "Level", "BOMB_POWER", "FIRST_AID_KIT", "Sound", "Music"};
  // Six numbers times five suffixes add 30 keys, from 1_GunLevel to 6_Steady, to the seven fixed
  // ones: 37 in all.
  for (int n = 1; n <= 6; ++n) {
    for (const char* stat : {"_GunLevel", "_Damage", "_BulletPerMag", "_Range", "_Steady"}) {
      keys.push_back(std::to_string(n) + stat);
    }
  }
  return keys;
}

void BM_WriteInt(benchmark::State& state) {
  ScratchProfile profile;
  auto* s = profile.store();
  if (!s) return state.SkipWithError("cannot open the store");
  const auto keys = gameLikeKeys();
  std::int32_t i = 0;
  for (auto _ : state) {
    // The counter picks the key and is also the value, so a key that comes round again gets a new
    // number: the first key receives 0, then 37, then 74.
    s->setInt(keys[static_cast<std::size_t>(i) % keys.size()], i);
    ++i;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WriteInt)->Repetitions(5)->ReportAggregatesOnly(true)->MinTime(0.5);

void BM_WriteFlag(benchmark::State& state) {
  ScratchProfile profile;
  auto* s = profile.store();
  if (!s) return state.SkipWithError("cannot open the store");
  int i = 0;
  for (auto _ : state) {
    s->setString("IsBought" + std::to_string(i % 6), gf::PreferenceStore::flagText(i % 2 == 0));
    ++i;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WriteFlag)->Repetitions(5)->ReportAggregatesOnly(true)->MinTime(0.5);

// A flag write followed by the explicit flush the gun shop asks for.
void BM_WriteAndSave(benchmark::State& state) {
  ScratchProfile profile;
  auto* s = profile.store();
  if (!s) return state.SkipWithError("cannot open the store");
  int i = 0;
  for (auto _ : state) {
    s->setString("IsActive" + std::to_string(i % 6), gf::PreferenceStore::flagText(i % 2 == 0));
    s->save();
    ++i;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WriteAndSave)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ReadInt(benchmark::State& state) {
  ScratchProfile profile;
  auto* s = profile.store();
  if (!s) return state.SkipWithError("cannot open the store");
  const auto keys = gameLikeKeys();
  // Every key is written before timing starts, so the timed reads look up only keys that exist.
  for (std::size_t k = 0; k < keys.size(); ++k) s->setInt(keys[k], static_cast<std::int32_t>(k));
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(s->getInt(keys[i++ % keys.size()]));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ReadInt)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ReadFlag(benchmark::State& state) {
  ScratchProfile profile;
  auto* s = profile.store();
  if (!s) return state.SkipWithError("cannot open the store");
  s->setString("IsBought0", "True");
  for (auto _ : state) {
    // Each pass declares its own result, so the figure covers the lookup, the returned string and
    // the parse together.
    bool owned = false;
    benchmark::DoNotOptimize(gf::PreferenceStore::parseFlag(s->getString("IsBought0"), owned));
    benchmark::DoNotOptimize(owned);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ReadFlag)->Repetitions(5)->ReportAggregatesOnly(true);

// Opening a profile the size of a played one (validation and full load).
void BM_Open(benchmark::State& state) {
  ScratchProfile profile;
  if (!profile.store()) return state.SkipWithError("cannot open the store");
  // The 37 integer keys here and the 60 text keys below give 97 entries, all written outside the
  // timed loop.
  for (const auto& k : gameLikeKeys()) profile.store()->setInt(k, 1);
  for (int i = 0; i < 60; ++i) profile.store()->setString("Key" + std::to_string(i), "True");
  for (auto _ : state) {
    std::string error;
    // The profile's own store stays open meanwhile. The new one is destroyed at the end of each
    // pass, so closing is timed along with opening.
    auto again = gf::PreferenceStore::open(profile.dir(), error);
    benchmark::DoNotOptimize(again.get());
  }
}
BENCHMARK(BM_Open)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
