#pragma once

#include "platform/replay/ReplayFile.h"

#include <iosfwd>
#include <string>

namespace gf {
class World;
}

namespace gf::replay {

// Plays a recording back: the calls each frame received are fed to a sealed
// input service (nothing else reaches it: no device, no bot, no script) at
// the same frames, with the same frame lengths, clock and layout size; each
// frame's end is checked against the recorded digests and the run's end
// against the recorded store and component fields.
class ReplayPlayer {
 public:
  explicit ReplayPlayer(Recording recording);

  const Recording& recording() const { return recording_; }

  // Before the first scene is built: the input sealed, and the bindings,
  // sizes, generator and clock as the recorded run had them.
  void prepare(World& world);

  // Plays every frame and writes the verdict to `out`: 0 when the run ends
  // the same, 1 at the first frame that differs ("replay differs from frame
  // N: ..."), 2 when the file breaks off (after playing what it holds).
  int play(World& world, std::ostream& out);

 private:
  void feed(World& world, const RecordedFrame::Event& event);

  Recording recording_;
};

}  // namespace gf::replay
