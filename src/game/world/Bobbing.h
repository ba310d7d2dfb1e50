#pragma once

namespace gf {
class Transform;
}

namespace gf::game {

// The float of a pickup: it turns about its own vertical axis and drifts
// between its start height and `posY` above it at `posY` units per second.
struct Bobbing {
  float posY = 1;
  float startY = 0;
  bool Up = true;
  bool Down = false;

  // One physics step of length `dt`. Rising and falling may both run in one
  // step at the turning point.
  void step(gf::Transform& transform, float dt);
};

}  // namespace gf::game
