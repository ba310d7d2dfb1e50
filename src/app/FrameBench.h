#pragma once

#include <iosfwd>
#include <vector>

namespace gf {

class Renderer;
class World;

// The middle of a set of frame times (the mean of the two middle ones for an
// even count); 0 for none.
double medianOf(std::vector<double> samples);

// Runs the world as it stands (after its scene and any script) for `frames`
// fixed-length frames, each waited for until the GPU is done, and prints one
// line on `out`:
//   bench-frames scene=Play frames=300 median_ms=12.40 fps=80.6 draw_calls=142 triangles=25120
//     sim_ms=3.10 main_cpu_ms=9.80 cpu_ms=31.20 shadow_triangles=30400   (on one line)
// fps is 1000 / median_ms; draw calls and triangles are the last frame's,
// sim_ms the median time of the frame's simulation (everything but drawing),
// main_cpu_ms the median CPU time of the main thread a frame (the driver's
// own threads apart) and cpu_ms that of the whole process, its GL driver's
// threads too (the two a busy machine disturbs least), and
// shadow_triangles those drawn into the sun's shadow map.
// Headless (no renderer) it times the simulation alone. Returns the exit code.
int runFrameBench(World& world, Renderer* renderer, long frames, float frameTime, std::ostream& out);

}  // namespace gf
