// The real gameplay scene against the raw cube probe, in one run: "Play"
// level 1 in the town (or the farm, with --farm) with 100 zombies spawned in
// a fan in front of the player, drawn offscreen at 1280×720 by the game
// itself (gravefire --bench-frames), then the probe (bench/probe) at the
// same triangle count, interleaved several times so the machine's load
// falls on both alike. Prints each pair and the medians with their ratio:
//   play  fps=.. median_ms=.. triangles=.. draw_calls=..
//   probe fps=.. median_ms=.. triangles=..
//   ratio play/probe=..  (median of the paired ratios)
// Under Mesa's software renderer LP_NUM_THREADS=4 unless already set.
//   bench_render_play_bench [--rounds N] [--frames N] [--zombies N] [--farm]
#include "probe/CubeProbe.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

struct Settings {
  int rounds = 5;
  int frames = 240;
  int zombies = 100;
  bool farm = false;
};

std::string run(const std::string& command) {
  std::string out;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buf[4096];
    while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    pclose(p);
  }
  return out;
}

// "key=value" out of a line of `key=value` words.
double field(const std::string& line, const std::string& key) {
  const auto at = line.find(" " + key + "=");
  return at == std::string::npos ? -1 : std::atof(line.c_str() + at + key.size() + 2);
}

std::string lineStarting(const std::string& text, const std::string& start) {
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (line.rfind(start, 0) == 0) return line;
  return {};
}

std::string opening(const Settings& s) {
  std::ostringstream o;
  o << "seed 7\nprofile fresh\nload Home\nframes 2\n";
  o << "set DDOL.Inst Selected_Level " << (s.farm ? 17 : 1) << "\n";
  o << "load Play\nframes 2\n";
  o << "set Player(Clone):HealthManager health 1000000\n";
  return o.str();
}

// Where the player stands and looks once the level has begun.
bool playerPose(const std::string& game, const std::string& dir, const Settings& s, glm::vec3& at,
                glm::vec3& forward) {
  const std::string script = dir + "/pose.scn";
  std::ofstream(script) << opening(s)
                        << "print field Player(Clone):Transform position\n"
                           "print field Player(Clone)/FirstPersonCharacter:Transform forward\n";
  std::istringstream out(
      run(game + " --headless --profile " + dir + "/profile --script " + script + " 2>/dev/null"));
  std::vector<glm::vec3> v;
  for (std::string line; std::getline(out, line);) {
    glm::vec3 p;
    if (std::sscanf(line.c_str(), "\"%f %f %f\"", &p.x, &p.y, &p.z) == 3) v.push_back(p);
  }
  if (v.size() < 2) return false;
  at = v[0];
  forward = glm::normalize(glm::vec3(v[1].x, 0, v[1].z));
  return true;
}

std::string crowdScript(const Settings& s, glm::vec3 at, glm::vec3 forward) {
  std::ostringstream o;
  o << opening(s);
  const glm::vec3 right(forward.z, 0, -forward.x);
  // Rows across a 50-degree fan from 7 m out, nearer rows narrower.
  for (int i = 0; i < s.zombies; ++i) {
    const int row = i / 10, col = i % 10;
    const float distance = 7.f + 2.6f * static_cast<float>(row);
    const float angle = glm::radians(-25.f + 50.f * (static_cast<float>(col) + 0.5f * (row % 2)) / 10.f);
    const glm::vec3 p = at + forward * (distance * std::cos(angle)) + right * (distance * std::sin(angle));
    o << "spawn Zombie\n";
    o << "set @ZombieLook[" << i << "]>Transform position \"" << p.x << " " << at.y << " " << p.z << "\"\n";
    o << "set @ZombieLook[" << i << "]>Chasing target Player(Clone)\n";
  }
  o << "frames 30\n";
  return o.str();
}

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  Settings s;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto next = [&] { return i + 1 < argc ? std::atoi(argv[++i]) : 0; };
    if (a == "--rounds")
      s.rounds = std::max(1, next());
    else if (a == "--frames")
      s.frames = std::max(10, next());
    else if (a == "--zombies")
      s.zombies = std::max(0, next());
    else if (a == "--farm")
      s.farm = true;
    else {
      std::fprintf(stderr, "usage: %s [--rounds N] [--frames N] [--zombies N] [--farm]\n", argv[0]);
      return 2;
    }
  }
  setenv("LP_NUM_THREADS", "4", 0);
  const std::string game = GF_GAME_BINARY;
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("gf_render_play_bench_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  glm::vec3 at, forward;
  if (!playerPose(game, dir.string(), s, at, forward)) {
    std::fprintf(stderr, "render_play_bench: the player's place in the level could not be read\n");
    return 1;
  }
  const std::string script = (dir / "crowd.scn").string();
  std::ofstream(script) << crowdScript(s, at, forward);

  std::vector<double> playFps, probeFps, ratios;
  for (int r = 0; r < s.rounds; ++r) {
    const std::string out =
        run(game + " --offscreen --size 1280x720 --profile " + (dir / "profile").string() + " --script " +
            script + " --bench-frames " + std::to_string(s.frames) + " 2>/dev/null");
    const std::string line = lineStarting(out, "bench-frames");
    if (line.empty() || out.find("FAIL") != std::string::npos) {
      std::fprintf(stderr, "render_play_bench: the game's run failed:\n%s\n", out.c_str());
      return 1;
    }
    const double fps = field(line, "fps");
    const int triangles = static_cast<int>(field(line, "triangles"));
    probe::CubeProbeResult p;
    std::string error;
    if (!probe::runCubeProbe(triangles, s.frames, 1280, 720, p, error)) {
      std::fprintf(stderr, "render_play_bench: %s\n", error.c_str());
      return 1;
    }
    std::printf(
        "round %d  play fps=%.1f median_ms=%.2f triangles=%d draw_calls=%d sim_ms=%.2f  probe fps=%.1f "
        "median_ms=%.2f  ratio=%.3f\n",
        r + 1, fps, field(line, "median_ms"), triangles, static_cast<int>(field(line, "draw_calls")),
        field(line, "sim_ms"), p.fps, p.medianMs, fps / p.fps);
    std::fflush(stdout);
    playFps.push_back(fps);
    probeFps.push_back(p.fps);
    ratios.push_back(fps / p.fps);
  }
  std::printf("%s %d zombies: play fps=%.1f  probe fps=%.1f  ratio play/probe=%.3f (median of %d pairs)\n",
              s.farm ? "farm" : "town", s.zombies, median(playFps), median(probeFps), median(ratios),
              s.rounds);
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  return 0;
}
