// The bot plays all hundred wave levels in order on one profile, as the level
// report does (`gravefire --headless --autoplay --levels 1-100 --report FILE`),
// once; the counters are the levels won, lost and given up, and the game
// seconds played per wall second. Minutes of work: not part of the test suite.
// GF_REPORT_LEVELS (e.g. "1-20") and GF_REPORT_KIND ("hunt") change the run.
#include <benchmark/benchmark.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// The game binary beside the benchmarks' folder in the same build.
fs::path gameBinary() {
  return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "gravefire";
}

std::string envOr(const char* name, const char* fallback) {
  const char* v = std::getenv(name);
  return v && *v ? v : fallback;
}

void BM_LevelReport(benchmark::State& state) {
  const fs::path work = fs::temp_directory_path() / "gravefire-level-report-bench";
  const std::string levels = envOr("GF_REPORT_LEVELS", "1-100");
  const std::string kind = envOr("GF_REPORT_KIND", "waves");
  double gameSeconds = 0;
  int won = 0, lost = 0, gaveUp = 0;
  for (auto _ : state) {
    fs::remove_all(work);
    fs::create_directories(work);
    const fs::path report = work / "levels.csv";
    const std::string command = "'" + gameBinary().string() + "' --headless --seed 1 --autoplay --levels " +
                                levels + " --kind " + kind + " --report '" + report.string() +
                                "' --profile '" + (work / "profile").string() + "' > /dev/null 2> '" +
                                (work / "err.txt").string() + "'";
    const int status = std::system(command.c_str());
    if (status == -1 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError(("the report run failed; see " + (work / "err.txt").string()).c_str());
      return;
    }
    std::ifstream in(report);
    std::string line;
    std::getline(in, line);  // the header
    gameSeconds = 0, won = lost = gaveUp = 0;
    while (std::getline(in, line)) {
      std::stringstream row(line);
      std::string level, result, seconds;
      std::getline(row, level, ',');
      std::getline(row, result, ',');
      std::getline(row, seconds, ',');
      gameSeconds += std::stod(seconds);
      (result == "won" ? won : result == "lost" ? lost : gaveUp) += 1;
    }
  }
  state.counters["won"] = won;
  state.counters["lost"] = lost;
  state.counters["gave_up"] = gaveUp;
  state.counters["game_s_per_wall_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LevelReport)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
