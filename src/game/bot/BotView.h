#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace gf::game {

// An enemy the bot can see this frame: in the camera's view, near enough to
// make out and with nothing solid between the camera and its head.
struct SeenEnemy {
  uint64_t id = 0;     // the same enemy keeps its id while it lives
  glm::vec3 head{0};   // where a head shot goes
  glm::vec3 feet{0};   // where it stands
  float distance = 0;  // from the camera to the head
};

// What a player has in front of them in a level, read off the screen: the
// view, the enemies in it, and the HUD's numbers. A number the HUD does not
// show (no gun in hand, a label missing) is nullopt.
struct BotView {
  double time = 0;  // game seconds
  float dt = 0;     // this frame's game seconds
  glm::vec3 eye{0};
  float yawDegrees = 0;        // the view's heading: atan2(forward.x, forward.z)
  float elevationDegrees = 0;  // the view's tilt above the horizon
  std::vector<SeenEnemy> enemies;
  std::optional<float> healthPercent;
  std::optional<int> magazine;  // rounds in the gun
  std::optional<int> spare;     // rounds carried beside it
  std::optional<int> grenades;
  // The timed bombs, where the level offers them instead of hand grenades
  // (the wave zombies fall to the bomb's blast).
  std::optional<int> bombs;
  std::optional<int> firstAidKits;
  // Whether enemies out of the gun's reach are walked up to: where they
  // wait to be found, rather than come running.
  bool approachFarTargets = false;
  // The next corner of the bot's walk along the streets (navmesh), when it has one.
  std::optional<glm::vec3> walkCorner;
};

// What the bot's hands do this frame, in a player's terms.
struct BotIntent {
  glm::vec2 turnDegrees{0};  // x: heading to the right (+yaw), y: tilt up
  glm::vec2 move{0};         // x: strafe right, y: forward; each -1..1
  bool fire = false;         // the fire button held this frame
  bool run = false;
  std::vector<std::string> presses;  // virtual buttons tapped once this frame
  bool wantsNewWalkGoal = false;     // the walk's goal was reached or is stale
};

}  // namespace gf::game
