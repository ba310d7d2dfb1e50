#pragma once

#include <cstdint>

namespace gf {

// The clock of one world. Game logic reads these; nothing reads the wall
// clock. Headless, "real" time is the simulated unscaled clock.
struct Time {
  float deltaTime = 0;          // scaled; the fixed step inside physics steps
  float unscaledDeltaTime = 0;  // this frame's real duration
  float fixedDeltaTime = 0.02f;
  float timeScale = 1;
  float maximumDeltaTime = 1.f / 3.f;  // longest stretch of game time one frame may simulate
  double time = 0;                     // scaled game time since start
  double unscaledTime = 0;
  double realtimeSinceStartup = 0;
  double fixedTime = 0;
  int64_t frameCount = 0;
  bool inFixedStep = false;
};

}  // namespace gf
