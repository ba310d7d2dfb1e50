#pragma once
// The raw cube probe: what plain SDL2 and OpenGL 3.3 draw on this machine at
// a given triangle count, with none of the game's code. A grid of cubes
// (12 triangles each) in one instanced call with one simple lit program,
// offscreen, so a benchmark of the game's own drawing can put its frame rate
// beside what the same driver does with the same number of triangles.

#include <string>

namespace probe {

struct CubeProbeResult {
  int triangles = 0;  // drawn a frame (a whole number of cubes)
  int cubes = 0;
  double medianMs = 0;  // frame time, GPU work waited for
  double fps = 0;       // 1000 / medianMs
};

// Draws `frames` frames (after a few of warm-up) at width × height and gives
// their median. False, with the reason in `error`, when no offscreen GL 3.3
// context can be had.
bool runCubeProbe(int triangles, int frames, int width, int height, CubeProbeResult& result,
                  std::string& error);

}  // namespace probe
