#pragma once

#include <string>
#include <vector>

namespace gf {

struct RenderStats;

// The figures of the frame readout (the F3 panel): frames a second and
// frame time, draw calls and triangles, and how the frame splits between
// the simulation and drawing. Averaged over half a second of frames so the
// numbers hold still long enough to read; the first frame after it is shown
// fills them until a window completes.
class FrameReadout {
 public:
  // The virtual button that shows and hides it.
  static constexpr const char* kButton = "FrameStats";
  static constexpr double kWindowMs = 500;

  bool shown() const { return shown_; }
  void toggle();

  // One drawn frame: its counts, the milliseconds from one frame's start to
  // the next (0 when unknown), of its simulation and of its drawing.
  void addFrame(const RenderStats& stats, double frameMs, double simulationMs, double drawMs);
  const std::vector<std::string>& lines() const { return lines_; }

 private:
  void publish(double frameMs, double simulationMs, double drawMs, const RenderStats& stats);

  bool shown_ = false;
  bool published_ = false;
  int frames_ = 0;
  double frameSum_ = 0, simulationSum_ = 0, drawSum_ = 0;
  std::vector<std::string> lines_;
};

}  // namespace gf
