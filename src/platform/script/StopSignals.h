#pragma once

namespace gf {

// While alive, SIGTERM and SIGINT no longer end the process on the spot:
// they are noted, and a long run (a scenario script) polls caught() and ends
// itself in order, so that what it reports and saves is complete. The
// previous handlers come back on destruction.
class StopSignals {
 public:
  StopSignals();
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  // The last signal caught since construction, or 0.
  static int caught();
};

}  // namespace gf
