// Start-up: the game from launch to its first drawn Home frame (offscreen,
// one frame, then out), against the raw SDL + OpenGL start of
// bench/raw/raw_start.cpp, run in turns so that the machine's load falls on
// both alike; and the headless start (no window, one frame) against the same
// raw start. Prints the median of each and the ratios, twice: from launch
// to the first frame in hand (each program prints the moment, the game under
// --mark-first-frame), which is the start a player waits for, and from
// launch to the process's end, which adds the exit (the system taking the
// process's memory back).
//
//   bench_startup_bench [RUNS] [--game PATH]...
//
// RUNS defaults to 15 of each. Each --game adds another build of the game
// to the turns (its offscreen and headless starts), to set two builds side
// by side (a build from before --mark-first-frame fails the run). Google Benchmark's --benchmark_* options,
// which ./run bench may pass to every benchmark, are ignored.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

// One run's figures: seconds from launch to its first frame in hand (its
// "first-frame-ns=" mark) and from launch to its exit; negative when it did
// not start, did not succeed or printed no mark.
struct RunTimes {
  double firstFrame = -1;
  double exit = -1;
};

RunTimes timeRun(const std::vector<std::string>& args, const std::string& outFile) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int failed = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  RunTimes t;
  if (failed != 0) return t;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return t;
  const auto end = std::chrono::steady_clock::now();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return t;
  std::ifstream out(outFile);
  for (std::string line; std::getline(out, line);) {
    long long ns = 0;
    if (std::sscanf(line.c_str(), "first-frame-ns=%lld", &ns) != 1) continue;
    const auto mark = std::chrono::steady_clock::time_point(std::chrono::nanoseconds(ns));
    t.firstFrame = std::chrono::duration<double>(mark - start).count();
  }
  if (t.firstFrame < 0) return t;
  t.exit = std::chrono::duration<double>(end - start).count();
  return t;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
}

struct Subject {
  std::string name;
  std::vector<std::string> args;
  std::vector<double> firstFrame, exit;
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
  std::vector<Subject> subjects = {{"raw SDL + GL start", {GF_RAW_START_EXE, "--mark-first-frame"}, {}, {}}};
  for (size_t g = 0; g < games.size(); ++g) {
    const std::string tag = g == 0 ? "game" : "game " + std::to_string(g + 1);
    subjects.push_back(
        {tag + ", offscreen, first Home frame",
         {games[g], "--offscreen", "--frames", "1", "--mark-first-frame", "--profile", profile.string()},
         {},
         {}});
    subjects.push_back(
        {tag + ", headless, first Home frame",
         {games[g], "--headless", "--frames", "1", "--mark-first-frame", "--profile", profile.string()},
         {},
         {}});
  }
  const std::string outFile = profile.string() + "-out.txt";
  for (Subject& s : subjects)
    if (timeRun(s.args, outFile).exit < 0) {
      std::fprintf(stderr, "bench_startup_bench: '%s' failed (run it by hand to see why)\n",
                   s.args[0].c_str());
      std::filesystem::remove_all(profile);
      std::filesystem::remove(outFile);
      return 1;
    }
  for (int i = 0; i < runs; ++i)
    for (Subject& s : subjects) {
      const RunTimes t = timeRun(s.args, outFile);
      s.firstFrame.push_back(t.firstFrame);
      s.exit.push_back(t.exit);
    }
  std::filesystem::remove_all(profile);
  std::filesystem::remove(outFile);

  const double rawFirst = median(subjects[0].firstFrame), rawExit = median(subjects[0].exit);
  std::printf("%-36s %14s %8s %12s %8s   (%d runs each, in turns)\n", "start", "first frame ms", "x raw",
              "exit ms", "x raw", runs);
  for (const Subject& s : subjects) {
    if (std::any_of(s.exit.begin(), s.exit.end(), [](double t) { return t < 0; })) {
      std::fprintf(stderr, "bench_startup_bench: a run of '%s' failed\n", s.name.c_str());
      return 1;
    }
    const double first = median(s.firstFrame), exit = median(s.exit);
    std::printf("%-36s %14.1f %8.2f %12.1f %8.2f\n", s.name.c_str(), first * 1000, first / rawFirst,
                exit * 1000, exit / rawExit);
  }
  return 0;
}
