/*
 * Times a fixed number of world steps and sums them up in one printed line of medians. Each pass
 * reads a wall clock and two CPU clocks around the step and appends one sample per series; the
 * medians are taken after the loop. With a renderer the step is followed by a wait for the GPU,
 * and the renderer's own statistics supply the simulation time and the draw counts.
 */
#include "app/FrameBench.h"

#include "platform/core/World.h"
#include "platform/render/Renderer.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <ostream>

namespace gf {

double medianOf(std::vector<double> samples) {
  if (samples.empty()) return 0;
  const size_t mid = samples.size() / 2;
  // After nth_element nothing before mid is larger than samples[mid], so the lower middle is the
  // largest of that front part: {4, 1, 3, 2} has mid 2, upper 3, lower 2 and gives 2.5.
  std::nth_element(samples.begin(), samples.begin() + static_cast<long>(mid), samples.end());
  const double upper = samples[mid];
  if (samples.size() % 2 == 1) return upper;
  const double lower = *std::max_element(samples.begin(), samples.begin() + static_cast<long>(mid));
  return (lower + upper) / 2;
}

namespace {
// CPU time of the calling thread or of the whole process (the GL driver's
// threads too): on a busy machine they tell work apart from waiting.
double cpuMs(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}
}  // namespace

int runFrameBench(World& world, Renderer* renderer, long frames, float frameTime, std::ostream& out) {
  using Clock = std::chrono::steady_clock;
  std::vector<double> frameMs, simMs, mainCpuMs, cpuMsAll;
  frameMs.reserve(static_cast<size_t>(std::max(frames, 0L)));
  simMs.reserve(frameMs.capacity());
  // Whatever the GPU still owes from before is not this run's.
  if (renderer) renderer->finish();
  // A quit request ends the run early, so the printed frame count is the number of samples taken,
  // not the number asked for.
  for (long i = 0; i < frames && !world.quitRequested(); ++i) {
    const auto start = Clock::now();
    const double cpuStart = cpuMs(CLOCK_THREAD_CPUTIME_ID);
    const double processStart = cpuMs(CLOCK_PROCESS_CPUTIME_ID);
    world.step(frameTime);
    // Waiting inside the timed span charges each frame with its own GPU work instead of letting it
    // spill into the next.
    if (renderer) renderer->finish();
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    mainCpuMs.push_back(cpuMs(CLOCK_THREAD_CPUTIME_ID) - cpuStart);
    cpuMsAll.push_back(cpuMs(CLOCK_PROCESS_CPUTIME_ID) - processStart);
    frameMs.push_back(ms);
    simMs.push_back(renderer ? renderer->stats().simulationMs : ms);
  }
  const double median = medianOf(frameMs);
  const RenderStats none;
  const RenderStats& stats = renderer ? renderer->stats() : none;
  char line[256];
  std::snprintf(line, sizeof line,
                "bench-frames scene=%s frames=%zu median_ms=%.3f fps=%.1f draw_calls=%d triangles=%d "
                "sim_ms=%.3f main_cpu_ms=%.3f cpu_ms=%.3f shadow_triangles=%d",
                world.activeSceneName().c_str(), frameMs.size(), median, median > 0 ? 1000.0 / median : 0.0,
                stats.drawCalls, stats.triangles, medianOf(simMs), medianOf(mainCpuMs), medianOf(cpuMsAll),
                stats.shadowTriangles);
  out << line << std::endl;
  // The endl above flushed, so a failed write already shows in the stream's state here.
  return out ? 0 : 1;
}

}  // namespace gf
