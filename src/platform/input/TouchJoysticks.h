#pragma once

#include <glm/vec2.hpp>

#include <optional>

namespace gf {

// The two on-screen joysticks of touch play: a finger going down on the left
// half of the screen becomes the "Movement" stick, one on the right half the
// "Camera" stick. A stick is centred where its finger went down; its value is
// the finger's offset from there divided by the stick radius, at most 1 long,
// with y up. Lifting the finger recentres it.
class TouchJoysticks {
 public:
  struct Stick {
    std::optional<int> finger;
    glm::vec2 centre{0};
    glm::vec2 value{0};
  };

  // Radius as a fraction of the screen height.
  float radiusFraction = 0.12f;

  // False when the finger is not taken (its half already has a finger).
  bool fingerDown(int id, glm::vec2 position, glm::vec2 screenSize);
  void fingerMove(int id, glm::vec2 position, glm::vec2 screenSize);
  void fingerUp(int id);
  void clear();

  const Stick& movement() const { return movement_; }
  const Stick& camera() const { return camera_; }

 private:
  static void follow(Stick& s, glm::vec2 position, float radius);
  Stick movement_;
  Stick camera_;
};

}  // namespace gf
