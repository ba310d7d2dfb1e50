/*
 * Sums frame timings while the readout is shown and turns their averages into three lines of text.
 * addFrame publishes the first frame at once and later ones a window at a time, and toggle resets
 * the sums so that no figures carry over from an earlier showing.
 */
#include "platform/render/FrameReadout.h"

#include "platform/render/Renderer.h"

#include <fmt/format.h>

#include <algorithm>

namespace gf {
namespace {

// 25120 reads "25.1k": the readout is for the eye.
std::string count(int n) {
  if (n < 10000) return fmt::format("{}", n);
  if (n < 1000000) return fmt::format("{:.1f}k", n / 1000.0);
  return fmt::format("{:.2f}M", n / 1e6);
}

}  // namespace

void FrameReadout::toggle() {
  shown_ = !shown_;
  published_ = false;
  frames_ = 0;
  frameSum_ = simulationSum_ = drawSum_ = 0;
  lines_.clear();
}

void FrameReadout::addFrame(const RenderStats& stats, double frameMs, double simulationMs, double drawMs) {
  if (!shown_) return;
  // Without a measured interval the frame lasted at least its two halves.
  const double length = frameMs > 0 ? frameMs : simulationMs + drawMs;
  ++frames_;
  frameSum_ += length;
  simulationSum_ += simulationMs;
  drawSum_ += drawMs;
  // With 16 ms frames a window closes after 32 of them, at 512 ms. Draw calls and triangles are
  // those of the closing frame, not averages.
  if (!published_ || frameSum_ >= kWindowMs) {
    const double n = frames_;
    publish(frameSum_ / n, simulationSum_ / n, drawSum_ / n, stats);
    published_ = true;
    frames_ = 0;
    frameSum_ = simulationSum_ = drawSum_ = 0;
  }
}

void FrameReadout::publish(double frameMs, double simulationMs, double drawMs, const RenderStats& stats) {
  const double busy = simulationMs + drawMs;
  // A share of the working time, not of the whole frame: 4 ms beside 12 ms of drawing reads 25%
  // even in a 20 ms frame.
  const double share = busy > 0 ? 100 * simulationMs / busy : 0;
  lines_ = {
      fmt::format("{:.0f} fps  {:.1f} ms", frameMs > 0 ? 1000 / frameMs : 0.0, frameMs),
      fmt::format("{} draw calls  {} triangles", stats.drawCalls, count(stats.triangles)),
      fmt::format("simulation {:.0f}% ({:.1f} ms)  drawing {:.1f} ms", std::clamp(share, 0.0, 100.0),
                  simulationMs, drawMs),
  };
}

}  // namespace gf
