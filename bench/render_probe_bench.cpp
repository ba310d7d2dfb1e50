// The raw cube probe on its own: frames a second of plain SDL2 + OpenGL 3.3
// drawing instanced lit cubes offscreen at 1280×720, at the triangle counts
// of our scenes (see bench/probe/CubeProbe.h). Run under Mesa's software
// renderer with LP_NUM_THREADS=4, like the other render benchmarks.
//   bench_render_probe_bench [TRIANGLES...]   default 25000 50000 100000
#include "probe/CubeProbe.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  setenv("LP_NUM_THREADS", "4", 0);
  std::vector<int> counts;
  for (int i = 1; i < argc; ++i) counts.push_back(std::atoi(argv[i]));
  if (counts.empty()) counts = {25000, 50000, 100000};
  for (int triangles : counts) {
    if (triangles <= 0) {
      std::fprintf(stderr, "bench_render_probe_bench: a triangle count is a positive number\n");
      return 2;
    }
    probe::CubeProbeResult r;
    std::string error;
    if (!probe::runCubeProbe(triangles, 200, 1280, 720, r, error)) {
      std::fprintf(stderr, "bench_render_probe_bench: %s\n", error.c_str());
      return 1;
    }
    std::printf("probe triangles=%d cubes=%d median_ms=%.3f fps=%.1f\n", r.triangles, r.cubes, r.medianMs,
                r.fps);
  }
  return 0;
}
