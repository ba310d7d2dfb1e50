// Start-up: the game from launch to its first drawn Home frame (offscreen,
// one frame, then out), against the raw SDL + OpenGL start of
// bench/raw/raw_start.cpp, run in turns so that the machine's load falls on
// both alike; and the headless start (no window, one frame) against the same
// raw start. Prints the median of each and the ratios.
//
//   bench_startup_bench [RUNS] [--game PATH]...
//
// RUNS defaults to 15 of each. Each --game adds another build of the game
// to the turns (its offscreen and headless starts), to set two builds side
// by side. Google Benchmark's --benchmark_* options, which ./run bench may
// pass to every benchmark, are ignored.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Seconds from launch to exit of one run of `argv`, its output discarded;
// negative when it did not start or did not succeed.
double timeRun(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int failed = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  if (failed != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? seconds : -1;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
}

struct Subject {
  std::string name;
  std::vector<std::string> args;
  std::vector<double> seconds;
};

}  // namespace

int main(int argc, char** argv) {
  int runs = 15;
  std::vector<std::string> games = {GF_GAME_EXE};
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.rfind("--benchmark", 0) == 0) continue;
    if (arg == "--game" && i + 1 < argc) {
      games.push_back(argv[++i]);
      continue;
    }
    runs = std::atoi(arg.c_str());
    if (runs < 1) {
      std::fprintf(stderr, "bench_startup_bench: '%s' is not a number of runs\n", arg.c_str());
      return 2;
    }
  }
  // A profile of the bench's own, so that no player's store is touched; the
  // warm-up run writes its first-run defaults, as any later start finds them.
  const std::filesystem::path profile =
      std::filesystem::temp_directory_path() / ("gravefire-startup-bench-" + std::to_string(getpid()));
  std::vector<Subject> subjects = {{"raw SDL + GL start", {GF_RAW_START_EXE}, {}}};
  for (size_t g = 0; g < games.size(); ++g) {
    const std::string tag = g == 0 ? "game" : "game " + std::to_string(g + 1);
    subjects.push_back({tag + ", offscreen, first Home frame",
                        {games[g], "--offscreen", "--frames", "1", "--profile", profile.string()},
                        {}});
    subjects.push_back({tag + ", headless, first Home frame",
                        {games[g], "--headless", "--frames", "1", "--profile", profile.string()},
                        {}});
  }
  for (Subject& s : subjects)
    if (timeRun(s.args) < 0) {
      std::fprintf(stderr, "bench_startup_bench: '%s' failed (run it by hand to see why)\n",
                   s.args[0].c_str());
      std::filesystem::remove_all(profile);
      return 1;
    }
  for (int i = 0; i < runs; ++i)
    for (Subject& s : subjects) s.seconds.push_back(timeRun(s.args));
  std::filesystem::remove_all(profile);

  const double raw = median(subjects[0].seconds);
  std::printf("%-36s %10s %8s   (%d runs each, in turns)\n", "start", "median ms", "x raw", runs);
  for (const Subject& s : subjects) {
    if (std::any_of(s.seconds.begin(), s.seconds.end(), [](double t) { return t < 0; })) {
      std::fprintf(stderr, "bench_startup_bench: a run of '%s' failed\n", s.name.c_str());
      return 1;
    }
    const double m = median(s.seconds);
    std::printf("%-36s %10.1f %8.2f\n", s.name.c_str(), m * 1000, m / raw);
  }
  return 0;
}
